// Minesweeper: every press inside the window goes to the mine engine, which
// finds the face button and the cells against the window's own rectangle.
#pragma once

namespace rd {

struct Game;

// A left press inside Minesweeper's window w (window 7).
void press_mines_xp(Game& g, int w);

}  // namespace rd
