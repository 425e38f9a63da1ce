// A left press while an XP menu is open: the desktop dispatcher hands each
// open level to the resolver once.
#pragma once

namespace rd {

struct Game;

// Resolves the press on menu `id` open at `level` (1 to 3) and closes that
// level in every case.
void JXPMCLK(Game& g, int id, int level);

}  // namespace rd
