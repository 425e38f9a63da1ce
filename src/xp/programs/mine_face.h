// The XP Minesweeper's face (window 7): the shared mine window with its
// counters, the face that shows how the game stands, and the field.
#pragma once

namespace rd {

struct Game;

void paint_minesweeper_xp(Game& g);

}  // namespace rd
