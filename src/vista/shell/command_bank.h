// The Vista command bank: every command number that Vista's Start-menu rows,
// navigation pane, command bar, window tiles and dialog buttons hand on.
#pragma once

namespace rd {

struct Game;

// Carries out command n at once. 1 to 57 open a window; 100 to 103 open a
// dialog of the dialog host at its own place; 900 to 906 open a cascade level
// and leave every menu open; every other number above 0 opens nothing; after
// every number above 0 but the cascades all menu levels and the Start menu
// close. 0 and negative numbers do nothing.
void JVIMCBANK(Game& g, int n);

// The window command n opens, -1 for a command that opens none.
int command_window_vista(int n);

}  // namespace rd
