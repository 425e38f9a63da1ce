// The 3.1 window painter: Program Manager with its group windows and group
// icons, and the program windows in their frames. A window is drawn only
// while it is shown; Program Manager draws the groups, so a hidden Program
// Manager hides them all.
#pragma once

namespace rd {

struct Game;

// Draws window w (0 Program Manager and, inside it, groups 1 to 5; 1 to 5 a
// group alone; 7 to 20 a program window, with its face where it has one);
// other numbers draw nothing.
// Leaves the last window drawn in `window`.
void J311WC(Game& g, int w);

}  // namespace rd
