// The server descriptor table: every window's row, the quick-access toolbar of
// File Explorer alone, and a number the table does not name.
#include "server/descriptor.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game.h"

namespace rd {
namespace {

// One window's expected descriptor. In min and max, 1 is a working button, -1 a greyed one and 0
// none, so the message box, window 7, has neither. In icon, -1 stands for no icon.
struct Row {
    int w;
    const char* title;
    int icon, min, max, tools;
};

// clang-format off
const Row kRows[] = {
    {0, "File Explorer",                         3,  1, -1, 1},
    {1, "Windows PowerShell",                    4,  1, -1, 0},
    {2, "Task Manager",                          5,  1, -1, 0},
    {3, "Administrator: Windows PowerShell ISE", 9,  1, -1, 0},
    {4, "Administrative Tools",                  10, 1, -1, 0},
    {5, "Control Panel",                         11, 1, -1, 0},
    {6, "Remote Desktop Connection",             12, 1, -1, 0},
    {7, "Remote Desktop Connection",             -1, 0, 0,  0},
    {8, "Event Viewer",                          13, 1, -1, 0},
};
// clang-format on

TEST(ServerDescriptor, EveryWindowAndTheButtonsItLeaves) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.w);
        Game g;
        // These leftovers differ from what the rows expect, so a field the call fails to write
        // shows up: no row has icon 40, and the help button and toolbar must come back to 0.
        // XPTOOLS at 1 tells only for the rows that expect 0.
        g.XPICOP = 40, g.XPTOBAR = 1, g.XPBUTTONHELP = 1, g.XPTOOLS = 1;
        J19WEXT(g, r.w);
        EXPECT_EQ(g.XPWNAME, r.title);
        EXPECT_EQ(g.XPICOP, r.icon);
        EXPECT_EQ(g.XPBUTTONCLOSE, 1);
        EXPECT_EQ(g.XPBUTTONMIN, r.min);
        EXPECT_EQ(g.XPBUTTONMAX, r.max);
        EXPECT_EQ(g.XPBUTTONHELP, 0);
        EXPECT_EQ(g.XPTOBAR, 0);
        EXPECT_EQ(g.XPTOOLS, r.tools);
        // The same buttons must also land in the per-window arrays, at this window's own index.
        EXPECT_EQ(g.W31BTC[r.w], 1);
        EXPECT_EQ(g.W31BTMI[r.w], r.min);
        EXPECT_EQ(g.W31BTMA[r.w], r.max);
        EXPECT_EQ(g.W31BTAY[r.w], 0);
    }
}

TEST(ServerDescriptor, AnUnnamedWindowKeepsTheTitleAndShowsOnlyClose) {
    Game g;
    // Window 0 goes first to leave a title, an icon and XPTOOLS at 1 behind; the call for 9 must
    // then reset all but the title.
    J19WEXT(g, 0);
    J19WEXT(g, 9);
    EXPECT_EQ(g.XPWNAME, "File Explorer");
    EXPECT_EQ(g.XPICOP, -1);
    EXPECT_EQ(g.XPTOOLS, 0);
    EXPECT_EQ(g.W31BTC[9], 1);
    EXPECT_EQ(g.W31BTMI[9], 0);
    EXPECT_EQ(g.W31BTMA[9], 0);
}

}  // namespace
}  // namespace rd
