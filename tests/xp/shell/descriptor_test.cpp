// The XP descriptor table: rows by window, variant and page, the shared
// dialog's close codes, and the button codes it leaves per window.
#include "xp/shell/descriptor.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game.h"

namespace rd {
namespace {

// Calls JXPWEXT on a bare Game, with no desktop started, and reads the title, icon, button codes
// and taskbar flag it leaves there. Variants in MULTIP, pane values in MULTIPSRCH and the run text
// are set first, because the call takes its row from them. The results sit in fields that the next
// call writes again, so the expectations have to follow the call they belong to. Two tests
// describe window 9 beforehand, so that its title "Calculator" shows whether the second call wrote
// one.
struct Row {
    double n;
    int variant;  // MULTIP[n] before the call, -1 none
    const char* title;
    int icon, close, min, max, help, taskbar;
};

// clang-format off
const Row kRows[] = {
    {0,  -1, "My Computer",                    0,  1, 1,  1,  0, 1},
    {5,  -1, "Recycle Bin",                    6,  1, 1,  1,  0, 1},
    {33, -1, "Shared Documents",               5,  1, 1,  1,  0, 1},
    {7,  -1, "Minesweeper",                    9,  1, 1,  -1, 0, 1},
    {8,  3,  "About Solitaire",                -1, 1, 0,  0,  0, 0},
    {9,  -1, "Calculator",                     2,  1, 1,  -1, 0, 1},
    {10, -1, "System Properties",              -1, 1, 0,  0,  1, 0},
    {14, 0,  ".NET Messenger Service",         -1, 1, 0,  0,  0, 0},
    {14, 3,  "Windows Media Configuration Manager", -1, 1, 0, 0, 0, 0},
    {14, 7,  "Internet Properties",            -1, 1, 0,  0,  1, 0},
    {14, 11, "Select Card Back",               -1, 1, 0,  0,  1, 0},
    {14, 12, "Options",                        -1, 1, 0,  0,  1, 0},
    {14, 14, "Insert disk",                    -1, 1, 0,  0,  0, 0},
    {18, -1, "Run",                            -1, 1, 0,  0,  1, 0},
    {19, 0,  "DirectX Diagnostic Tool",        -1, 0, 0,  0,  0, 1},
    {19, 1,  "DirectX Diagnostic Tool",        14, 1, 1,  -1, 0, 1},
    {20, -1, "System Configuration Utility",   15, 1, 0,  0,  0, 1},
    {22, -1, "C:\\WINDOWS\\system32\\cmd.exe", 17, 1, 1,  1,  0, 1},
    {23, -1, "Local Disk (C:) Properties",     -1, 1, 0,  0,  1, 0},
    {24, 6,  "Windows Media Player 9 Series",  18, 1, 0,  0,  0, 1},
    {24, 7,  "Windows Media Player",           18, 1, 1,  1,  0, 1},
    {27, -1, "Windows XP Tour",                21, 1, 0,  0,  0, 0},
    {29, -1, "Document - Wordpad",             24, 1, 1,  1,  0, 1},
};
// clang-format on

TEST(XpDescriptor, RowsByWindowVariantAndPage) {
    for (const Row& r : kRows) {
        Game g;
        // Window numbers are doubles because JXPWEXT also takes fractional codes such as 14.01;
        // the table holds whole ones, so the cast gives the exact index.
        const int w = static_cast<int>(r.n);
        // Zero is a real variant, as the rows of windows 14 and 19 show, so only -1 leaves MULTIP
        // untouched.
        if (r.variant >= 0) g.MULTIP[w].set(r.variant);
        JXPWEXT(g, r.n);
        EXPECT_EQ(g.XPWNAME, r.title) << r.n << "/" << r.variant;
        EXPECT_EQ(g.XPICOP, r.icon) << r.title;
        EXPECT_EQ(g.XPBUTTONCLOSE, r.close) << r.title;
        EXPECT_EQ(g.XPBUTTONMIN, r.min) << r.title;
        EXPECT_EQ(g.XPBUTTONMAX, r.max) << r.title;
        EXPECT_EQ(g.XPBUTTONHELP, r.help) << r.title;
        EXPECT_EQ(g.XPTOBAR, r.taskbar) << r.title;
        // The codes stay with the window.
        EXPECT_EQ(g.W31BTC[w], r.close) << r.title;
        EXPECT_EQ(g.W31BTMI[w], r.min) << r.title;
        EXPECT_EQ(g.W31BTMA[w], r.max) << r.title;
        EXPECT_EQ(g.W31BTAY[w], r.help) << r.title;
    }
}

TEST(XpDescriptor, AVariantWithoutARowKeepsThePreviousTitle) {
    // Calculator's own row sets XPTOBAR to 1, so the 0 expected below shows that the flag is reset
    // even when the title is kept.
    for (auto [w, variant] : {std::pair{8, 4}, std::pair{14, 15}}) {
        Game g;
        JXPWEXT(g, 9);
        g.MULTIP[w].set(variant);
        JXPWEXT(g, w);
        EXPECT_EQ(g.XPWNAME, "Calculator") << w;
        EXPECT_EQ(g.XPTOBAR, 0) << w;
    }
}

TEST(XpDescriptor, TheSharedDialogsCloseCodesMatchNoRowAndKeepTheirCodesInWindow14) {
    for (double code : {14.01, 14.06, 14.11, 14.12, 14.13}) {
        Game g;
        JXPWEXT(g, 9);
        // The 7 is a marker that must be overwritten. Variant 12 would give "Options" and a help
        // code of 1 if 14.01 were taken as plain 14, so a kept "Calculator" and a 0 here rule out
        // both a match and a skipped write.
        g.W31BTAY[14] = 7;
        g.MULTIP[14].set(12);
        JXPWEXT(g, code);
        EXPECT_EQ(g.XPWNAME, "Calculator") << code;
        EXPECT_EQ(g.XPICOP, -1) << code;
        EXPECT_EQ(g.XPBUTTONCLOSE, 1) << code;
        EXPECT_EQ(g.XPTOBAR, 0) << code;
        EXPECT_EQ(g.W31BTAY[14], 0) << code;
    }
}

TEST(XpDescriptor, TheFolderTreeGivesAnExplorerWindowItsIconUntilThePaneTurnsBack) {
    Game g;
    g.MULTIPSRCH[3].set(2);
    JXPWEXT(g, 3);
    EXPECT_EQ(g.XPICOP, kFolderTreeIconXp);
    // The same Game is used again to show that the tree icon does not stick: with 1 the window is
    // back to its own icon, 4.
    g.MULTIPSRCH[3].set(1);
    JXPWEXT(g, 3);
    EXPECT_EQ(g.XPICOP, 4);
    // A window that is no explorer window keeps its icon whatever its pane value.
    g.MULTIPSRCH[9].set(2);
    JXPWEXT(g, 9);
    EXPECT_EQ(g.XPICOP, 2);
}

TEST(XpDescriptor, TheRunErrorBoxIsTitledWithTheRunText) {
    Game g;
    g.MULTIP[kRunBoxXp].set("notepadd");
    JXPWEXT(g, kRunErrorBoxXp);
    EXPECT_EQ(g.XPWNAME, "notepadd");
    // An empty run text must replace "notepadd", not count as a missing title that keeps the old
    // one.
    g.MULTIP[kRunBoxXp].set("");
    JXPWEXT(g, kRunErrorBoxXp);
    EXPECT_EQ(g.XPWNAME, "");
}

TEST(XpDescriptor, ExplorerWindows) {
    for (int w = 0; w <= kLastWindowXp; ++w) {
        // Windows outside the list are checked to be false as well, so a change to
        // explorer_window_xp in either direction has to be made here too.
        const bool explorer = (w <= 6) || w == 15 || w == 16 || w == 25 || w == 26 || w == 28 || w == 30 || w == 31 || w == 33;
        EXPECT_EQ(explorer_window_xp(w), explorer) << w;
    }
}

}  // namespace
}  // namespace rd
