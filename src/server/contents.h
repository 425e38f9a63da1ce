// The client areas of the server's tool windows: pictures of the real tools,
// PowerShell's and the ISE's start-up timers, the Remote Desktop computer
// name with its caret, and the message box that answers Connect.
#pragma once

namespace rd {

struct Game;

// Draws the client area of the window in `window` and advances its counters.
// Called by the frame painter once per frame for a window on screen.
void J19CON(Game& g);

}  // namespace rd
