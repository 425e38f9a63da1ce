// Values that belong to no record: the window being drawn, the shared clipping
// surface, selection colour, XP task-pane rows, and the helpers' result values.
#pragma once
#include <string>
#include "core/fixed_array.h"
#include "look/look.h"

namespace rd {

constexpr int kTaskPaneRows = 10;

struct LooseGlobals {
    std::string rdcstr;       // reducestring's result
    int sharps = 0;           // countsharp's result: lines of a text
    std::string strscr;       // text handed to stkchk
    int nlc = 0;              // stkchk's result
};

struct LooseValues {
    int window = 0;           // window being drawn, set by each frame painter
    int windowsurface = 0;    // shared clipping surface id, 0 none
    int JXPColoricon = kSelectionBlue;
    int J95Pause = 0;
    int J95msnremoved = 0;
    int errorblue = 0;        // clicks on items without function
    FixedArray<int, 2> viwelcbutton;
    FixedArray<std::string, kTaskPaneRows> NVM, NVTXT;  // XP task pane titles, links
    FixedArray<int, kTaskPaneRows> NVTXTI, NVGTO;       // link icons, link commands
    int hr = 0;               // gethora: 12-hour clock hour
    std::string mi, sc, am;   //   minute, second, "AM"/"PM"
    std::string jda, jmo;     //   weekday and month name
    std::string loaddriver;   // name the setup name lists give for a progress counter
};

}  // namespace rd
