// The started 2000 system's desktop at 800 x 600: its icons (drawn and
// selected by a press; none opens a window), the taskbar with the Start
// button and the clock in its tray, the Start menu with its banner, of whose
// rows "Shut Down..." answers, and the Shut Down Windows dialog, whose list
// offers "Shut down" and "Restart".
#pragma once

namespace rd {

struct Game;

// Level 10's desktop and the dialog over it (steps 2 and 4).
bool desktop_showing_2000(const Game& g);
void paint_desktop_2000(Game& g);
void desktop_click_2000(Game& g);

}  // namespace rd
