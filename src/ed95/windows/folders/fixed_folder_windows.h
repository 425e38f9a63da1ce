// The folder windows drawn in a look of their own rather than as an icon grid:
// the two-pane explorer, the Recycle Bin's empty details list and the Windows
// folder's paged list. None of them answers a press.
#pragma once

namespace rd {

struct Game;

void paint_exploring_c(Game& g);     // 23
void paint_recycle_bin(Game& g);     // 26
void paint_windows_folder(Game& g);  // 30

}  // namespace rd
