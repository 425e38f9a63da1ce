// The words of a 95 window's menu bar (never a drop-down).
#pragma once

namespace rd {

struct Game;

// Draws the labels of the window in `window`, tops at W31PY + 23; sets font
// sans7 and black first, also for a window without labels, and leaves them.
void J95WM(Game& g);

}  // namespace rd
