// The rows of every NT 4.0 pop-up menu, by (table, selector): the desktop,
// window and taskbar menus, the card game's and the clock's menus and the
// Start cascades. The window menu (1000, 1) is built for the window in
// JXPMWin as it is at this moment, the clock's marks from its settings.
#pragma once

namespace rd {

struct Game;

// Resets all rows of the MenuItemTable, then fills those of (table, selector).
void JNT4MD(Game& g, int table, int selector);

}  // namespace rd
