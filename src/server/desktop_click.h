// The server's left press on its windows: the caption cells of the active
// window, then the buttons of the Remote Desktop dialog and its message box.
// Activating and dragging a window are the controller's, before this runs.
#pragma once

namespace rd {

struct Game;

// Handles one left press at (global._posX, global._posY); nothing happens
// while no window is active.
void J19GLOBALCLK(Game& g);

}  // namespace rd
