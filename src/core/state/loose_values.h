// Values that belong to no record: the window being drawn, the shared clipping
// surface, selection colour, XP task-pane rows, and the helpers' result values.
#pragma once
#include <string>
#include "core/fixed_array.h"
#include "look/look.h"

namespace rd {

// The XP task pane's slots: its links reach slot 12.
constexpr int kTaskPaneSlots = 13;

struct LooseGlobals {
    bool operator==(const LooseGlobals&) const = default;
    std::string rdcstr;       // reducestring's result
    int sharps = 0;           // countsharp's result: lines of a text
    std::string strscr;       // text handed to stkchk
    int nlc = 0;              // stkchk's result
};

struct LooseValues {
    bool operator==(const LooseValues&) const = default;
    int window = 0;           // window being drawn, set by each frame painter
    int windowsurface = 0;    // shared clipping surface id, 0 none
    int JXPColoricon = kSelectionBlue;
    int J95Pause = 0;
    int J95msnremoved = 0;
    int errorblue = 0;        // clicks on items without function
    FixedArray<int, 2> viwelcbutton;
    int menosY = 0;           // the scroll offset of the scrolled window drawn last
    int nv2 = 0;              // the Welcome Center's second tile group's shift down
    FixedArray<std::string, kTaskPaneSlots> NVM, NVTXT;  // XP task pane titles, links
    FixedArray<int, kTaskPaneSlots> NVTXTI, NVGTO;       // link icons, link commands
    int limitxtnv = 25;       // longest XP task-pane link text shown whole
    std::string NVTXTNAME;    // a link text as shown, and its underline
    std::string undrl;
    int align = 0;            // XP explorer contents' shift left: 0 with the pane, 149 without
    int clkopt = 0;           // the Vista command-bar button under the pointer, 0 none
    int clkopt2 = 0;          // the Vista navigation-pane row under the pointer, 0 none
    int hr = 0;               // gethora: 12-hour clock hour
    std::string mi, sc, am;   //   minute, second, "AM"/"PM"
    std::string jda, jmo;     //   weekday and month name
    std::string loaddriver;   // name the setup name lists give for a progress counter
    int J19passchk = 0;       // J19strchk's result: 1 the password is strong enough
};

}  // namespace rd
