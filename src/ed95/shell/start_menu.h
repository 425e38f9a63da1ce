// The 95 Start menu, which the controller draws while global._program is 1:
// the edition banner, the rows from Programs to Shut Down, and the first
// submenus (1002, 907, 908, 909) that resting the pointer on Programs,
// Documents, Settings or Find opens beside the row.
#pragma once

namespace rd {

struct Game;

// Draws the Start menu and opens or closes its submenu for the row under the
// pointer. Rows answer where the fixed-screen handler tests Run and Shut Down,
// in raw pointer coordinates like every fixed screen, and are drawn under the
// pointer's tip that hits them.
void paint_95_start_menu(Game& g);

// One left press on the desktop, before the desktop dispatcher's own steps.
// The Start button opens or closes the Start menu; a press on the open Start
// menu or on an open menu level belongs to the menus alone (the dispatcher
// then only resolves the menus); a press anywhere else closes the Start menu
// and goes on to the desktop. True when the press is taken.
bool start_menu_press(Game& g);

}  // namespace rd
