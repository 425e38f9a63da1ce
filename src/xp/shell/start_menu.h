// The XP Start menu, which the controller draws while global._program is 1:
// the user's picture and name on the blue band, the white column of pinned
// and recent programs with All Programs at its foot, the blue column of
// places and tools, and Log Off and Turn Off Computer on the blue foot. Its
// rows answer the raw pointer, as the fixed screens do, and are drawn under
// the tip that hits them.
#pragma once
#include "platform/rect.h"

namespace rd {

struct Game;

// The menu's box in raw coordinates; drawn 7 px lower, down to the taskbar.
inline constexpr Rect kStartMenuXp = {.x1 = 0, .y1 = 46, .x2 = 223, .y2 = 329};

void paint_xp_start_menu(Game& g);

// A left press on the desktop, before the dispatcher: the Start button opens
// or closes the menu; while it is open its rows answer (a row that acts
// marks the press as used in `tick`), and a press beside the menu and its
// open levels closes it.
void press_xp_start_menu(Game& g);

}  // namespace rd
