// Step 35 of the NT 4.0 setup: the Date/Time Properties sheet, a picture the
// player looks at and closes (Cancel is greyed), leading to the display test.
#pragma once
#include <span>

#include "core/fixed_screen.h"

namespace rd {

struct Game;

inline constexpr double kDateTimeStepNt4 = 35;
inline constexpr double kDisplayStepNt4  = 36;

// Window 0's content on step 35.
void paint_date_time_page(Game& g);

// The sheet's one move: "Close" or the close button.
inline constexpr int kDateTimeClose = 1;

// The page's buttons, and the move of one of them as a press on it makes it
// (the keys press the same buttons).
std::span<const FixedButton> date_time_page_buttons();
void date_time_page_move(Game& g, const FixedButton& b);

// A left press on step 35; false when nothing answered.
bool date_time_page_click(Game& g);

}  // namespace rd
