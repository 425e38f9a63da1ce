// Step 35 of the NT 4.0 setup: the Date/Time Properties sheet, a picture the
// player looks at and closes (Cancel is greyed), leading to the display test.
#pragma once

namespace rd {

struct Game;

inline constexpr double kDateTimeStepNt4 = 35;
inline constexpr double kDisplayStepNt4  = 36;

// Window 0's content on step 35.
void paint_date_time_page(Game& g);

// A left press on step 35; false when nothing answered.
bool date_time_page_click(Game& g);

}  // namespace rd
