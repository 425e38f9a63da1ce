// The client areas of the 2000 windows, drawn inside their frames: the setup
// window's pages, the small box's error or wait text and the network wizard's
// pages. Their painters advance their windows' clocks as they draw.
#pragma once

namespace rd {

struct Game;

// Draws the client area of the window in `window` (set by the frame; w is
// not read): window 0's setup page, window 1's error box or wait box by its
// variant, window 2's network wizard page.
void J2KCON(Game& g, int w);

}  // namespace rd
