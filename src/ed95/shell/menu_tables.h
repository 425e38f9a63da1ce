// The rows of every 95 pop-up menu, by (table, selector): the desktop, window
// and taskbar menus, the card game's menus and the Start tree. The window and
// taskbar menus are the classic rows of core/window_menu.h, which NT 4.0 and
// the Vista desktop show too.
#pragma once

namespace rd {

struct Game;

// Resets all rows of the MenuItemTable, then fills those of (table, selector);
// a pair without rows leaves every row reset. The window menu (1000, 1) is
// built for the window in JXPMWin as it is at this moment.
void J95MD(Game& g, int table, int selector);

}  // namespace rd
