// The 3.1 Minesweeper (window 13) on the shared mine engine: its panel, the
// counter that always reads the game's ten mines, the time, the face and the
// 9 x 9 field, and the presses the engine resolves.
#pragma once

namespace rd {

struct Game;

inline constexpr int kMinesweeper31 = 13;

// Draws the window while it is shown, its open menu excepted; sets the face
// to a lost or won game's.
void paint_minesweeper31(Game& g);
// A left press in the window: the face starts a new game, a cell opens.
void press_minesweeper31(Game& g);
// A right press while the window is active: a covered cell takes a flag, a
// flag a question mark, a question mark nothing.
void right_press_minesweeper31(Game& g);

}  // namespace rd
