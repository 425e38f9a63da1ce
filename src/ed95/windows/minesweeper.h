// Minesweeper (window 33): the raised body with the mines-left counter, the
// face button and the time counter above the field. The mine engine keeps
// the game and draws the cells; every press in the window goes to it.
#pragma once

namespace rd {

struct Game;

inline constexpr int kMinesweeper = 33;

// A link of the content chain.
void paint_minesweeper(Game& g);
// Every left press the desktop hands to the window: the face or a cell.
void press_minesweeper(Game& g, int w);

}  // namespace rd
