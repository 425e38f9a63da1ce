// The Vista desktop the controller draws under the windows: the background
// the first start chose, the Recycle Bin in the top left corner, the Sidebar
// down the right edge, and the black glass taskbar with the round Start
// button, the band of window buttons, the tray and its clock.
#pragma once

namespace rd {

struct Game;

inline constexpr int kDesktopLevelVista = 10;
inline constexpr double kDesktopStepVista = 3;
inline constexpr int kTaskbarTopVista = 336;

bool desktop_phase_vista(const Game& g);

// The screen of the running phase: the desktop, or black while no Vista
// screen of that phase is built.
void paint_vista_screen(Game& g);

// The band along the bottom: the Start button, the buttons' room, the tray.
void paint_vista_taskbar(Game& g);

// The installed system's start: straight onto the desktop.
void enter_vista_desktop(Game& g);

// The background shown for a chosen one (0 to 5); none chosen (-1) or any
// other number shows the first start's own, 0.
int vista_background(int chosen);

}  // namespace rd
