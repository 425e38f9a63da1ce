// The server edition's flat window frame: a white window with a black
// outline, its title in black (grey while inactive), caption cells that light
// under the pointer whether or not the window is active, and the ribbon tabs
// of the two explorer-like tools.
#pragma once

namespace rd {

struct Game;

// Draws window w and its client area, and sets `window` to w. The ISE's
// splash is drawn without a frame whatever its hidden flag says; any other
// hidden window draws nothing.
void J19WC(Game& g, int w);

// The ribbon tabs of the window in `window` (File Explorer, Administrative Tools).
void J19WM(Game& g);

}  // namespace rd
