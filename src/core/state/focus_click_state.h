// Active window, the drag, who owns the current press, and clicks that wait
// for the painter under the pointer.
#pragma once

namespace rd {

struct FocusAndClickState {
    bool operator==(const FocusAndClickState&) const = default;
    int JXPWactive = -1;      // active window, -1 none
    int JXPWprevious = -1;    // window to activate when the active one closes; used once
    int J31MOV = -1;          // window being dragged, -1 none
    int pdright = 0;          // grab offset of the drag
    int pddown = 0;
    int JXPIGNORE = 0;        // left press: 0 free, 1 inside a window, 2 consumed
    int JXPIGNORE2 = 0;       // right press consumed
    int tick = 0;             // 1 = the desktop dispatcher skips the rest of the press
    int JXPClicktskb = 0;     // pending taskbar click: 1 left, 2 right
    int JXPClicknavb = 0;     // pending task-pane / toolbar / command-bar click
    int JXPClicknavb2 = 0;    // pending Vista navigation-pane click
    int JXPDESKSEL = -1;      // selected desktop icon, -1 none
    int JXPSELECTED = 0;      // 1 while a folder icon is selected
    int workingdeg = 0;       // last window opened
};

}  // namespace rd
