// The XP window contents: each window's client area, drawn by the frame
// painter after the pane and the menu-bar labels and before the frame. The
// painters are one table by window; the folder windows draw their icons.
#pragma once

namespace rd {

struct Game;

// Draws the client area of the window in `window`.
void JXPWCON(Game& g);

}  // namespace rd
