// Open menu levels, the window-menu target, and the layout of the menu drawn last.
#pragma once

namespace rd {

struct MenuGlobals {
    bool operator==(const MenuGlobals&) const = default;
    int _program = 0;         // 1 while the Start menu is open
};

struct MenuState {
    bool operator==(const MenuState&) const = default;
    int JXPOPENMENU = 0;      // open menu id of levels 1, 2, 3; 0 none
    int JXPOPENMENU2 = 0;
    int JXPOPENMENU3 = 0;
    int JXPOPENMENU2P = 0;    // selector of the row that opened level 2 / 3
    int JXPOPENMENU3P = 0;
    int JXPMWin = -1;         // window the window menu acts on, -1 none
    int JXPMWinX = 0;         // position of window, taskbar and context menus
    int JXPMWinY = 0;
    int mlimit = 0;           // layout of the menu laid out last: rows,
    int mposx = 0;            //   position,
    int mposy = 0;
    int mweight = 0;          //   width,
    int mselector = 0;        //   selector
    int mwindow = 0;          //   and table
};

}  // namespace rd
