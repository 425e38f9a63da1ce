// The NT 4.0 mine game (window 7): the mine window drawn as the engine draws
// it, with the 8 x 8 field of NT 4.0; every press in the window goes to the
// engine, and a right press while the window is active marks the cell under
// the pointer.
#pragma once

namespace rd {

struct Game;

inline constexpr int kMineGameNt4 = 7;

// A link of the content chain.
void paint_mine_game_nt4(Game& g);
// Every left press the desktop hands to the window: the face or a cell.
void press_mine_game_nt4(Game& g);

}  // namespace rd
