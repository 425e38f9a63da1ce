// The rows of every XP pop-up menu, by (table, selector): the explorer menus,
// the card game's, the window, taskbar and desktop menus, and the programs
// menu with its cascades. The window menu (1000, 1) is built for the window
// in JXPMWin as it is at this moment.
#pragma once

namespace rd {

struct Game;

// Resets all rows of the MenuItemTable, then fills those of (table, selector).
void JXPMD(Game& g, int table, int selector);

}  // namespace rd
