// The NT 4.0 Start menu, which the controller draws while global._program is
// 1: the "Windows NT Server" banner, the rows from Programs to Shut Down, and
// the cascades (1002 to 1005) that resting the pointer on Programs,
// Documents, Settings or Find opens beside the row. Its rows answer the raw
// pointer, like every fixed screen, and are drawn under the tip that hits them.
#pragma once

namespace rd {

struct Game;

void paint_nt4_start_menu(Game& g);

// One left press on the desktop, before the dispatcher's own steps. The
// Start button opens or closes the Start menu; a press on the open Start menu
// or on an open menu level belongs to the menus alone, and the Start menu's
// Help, Run and Shut Down rows answer it; a press anywhere else closes the
// Start menu and goes on to the desktop. True when the press is taken.
bool start_menu_press_nt4(Game& g);

// Enter while the Start menu is open: with the pointer resting on the "Shut
// Down..." row, the row is pressed; elsewhere nothing.
void start_menu_enter_nt4(Game& g);

}  // namespace rd
