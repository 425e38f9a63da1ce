// Two windows that are pictures of the system: the file search dialog and
// the ActiveMovie control. Neither answers a press.
#pragma once
#include <string>

#include "platform/services.h"

namespace rd {

struct Game;

void paint_find(Game& g);         // 61 "Find: All files"
void paint_activemovie(Game& g);  // 63, the ActiveMovie control

// The Date Modified page's two dates: today as month/day/year, and three
// months on, with the day held to the last of that month.
struct DateFieldTexts {
    std::string from, to;
};
DateFieldTexts date_modified_texts(const DateTime& today);

}  // namespace rd
