// The server's Start menu: the tiles of its eight tools, the account and the
// power button down its left strip, and the power button's menu with "Shut
// down" and "Restart". It shows while global._program is 1; its power menu
// while multipurposes is 1 as well.
#pragma once

namespace rd {

struct Game;

void paint_server_start_menu(Game& g);

// A press while the Start menu shows: a tile opens its tool and closes the
// menu, the power button opens its menu, whose rows shut down or restart;
// a press outside the menu (or outside the open power menu) closes it.
void press_server_start_menu(Game& g);

}  // namespace rd
