// The XP menu rows: a call leaves no rows of an earlier menu, an unknown
// pair leaves none at all, and the window menu follows its window.
#include "xp/shell/menu_tables.h"

#include <gtest/gtest.h>

#include "core/game.h"

namespace rd::test {
namespace {

// Holds every row from first up to kMenuRows to the cleared state: no text or shortcut, command 0,
// icon -1 and action 1. Passing the number of rows a menu fills checks that the rest were wiped.
void expect_empty_from(const Game& g, int first) {
    for (int i = first; i < kMenuRows; ++i) {
        EXPECT_EQ(g.JXPMDTXT[i], "") << i;
        EXPECT_EQ(g.JXPMDACT[i], 1) << i;
        EXPECT_EQ(g.JXPMDGTO[i], 0) << i;
        EXPECT_EQ(g.JXPMDSCT[i], "") << i;
        EXPECT_EQ(g.JXPMDI[i], -1) << i;
    }
}

TEST(MenuTablesXp, APairThatNamesNoMenuLeavesEveryRowEmpty) {
    Game g;
    // Fills the rows first, so that the unknown pair 11, 3 has something to clear.
    JXPMD(g, 1001, 2);
    JXPMD(g, 11, 3);
    expect_empty_from(g, 0);
}

TEST(MenuTablesXp, AShortMenuAfterALongOneLeavesTheRestEmpty) {
    Game g;
    JXPMD(g, 1001, 2);
    // Shows that the long menu really reached row 14, so the check from row 1 below has old rows
    // to find.
    EXPECT_EQ(g.JXPMDTXT[14], "Wordpad");
    JXPMD(g, 1001, 4);
    EXPECT_EQ(g.JXPMDTXT[0], "(Empty)");
    EXPECT_EQ(g.JXPMDACT[0], 1);
    EXPECT_EQ(g.JXPMDGTO[0], 0);
    expect_empty_from(g, 1);
}

TEST(MenuTablesXp, TheWindowMenuFollowsItsWindow) {
    struct Case {
        const char* what;
        int minimised, maximised;
        int restore_cmd, restore_icon, minimise_cmd, minimise_icon, maximise_cmd, maximise_icon;
    };
    // clang-format off
    const Case cases[] = {
        {"shown, normal size",        0, 0, 0,    31, 1001, 35, 1002, 38},
        {"shown, maximised",          0, 1, 1004, 32, 1001, 35, 0,    37},
        {"minimised, was maximised",  1, 1, 1000, 32, 0,    34, 1002, 38},
        {"minimised, normal size",    1, 0, 1000, 32, 0,    34, 1002, 38},
    };
    // clang-format on
    for (const Case& c : cases) {
        Game g;
        // JXPMWin names the window whose W31MZ and W31MX flags decide the rows, so all three are
        // set before JXPMD builds them.
        g.JXPMWin = 12;
        g.W31MZ[12] = c.minimised;
        g.W31MX[12] = c.maximised;
        JXPMD(g, 1000, 1);
        EXPECT_EQ(g.JXPMDGTO[0], c.restore_cmd) << c.what;
        EXPECT_EQ(g.JXPMDI[0], c.restore_icon) << c.what;
        // A restore row without a command has action 0, unlike a cleared row, which has command 0
        // but action 1. A window shown at normal size gives command 0 and action 0; a maximised
        // one gives 1004 and 1.
        EXPECT_EQ(g.JXPMDACT[0], c.restore_cmd ? 1 : 0) << c.what;
        EXPECT_EQ(g.JXPMDGTO[3], c.minimise_cmd) << c.what;
        EXPECT_EQ(g.JXPMDI[3], c.minimise_icon) << c.what;
        EXPECT_EQ(g.JXPMDGTO[4], c.maximise_cmd) << c.what;
        EXPECT_EQ(g.JXPMDI[4], c.maximise_icon) << c.what;
        EXPECT_EQ(g.JXPMDGTO[6], 1003) << c.what;
        EXPECT_EQ(g.JXPMDSCT[6], "Alt+F4") << c.what;
    }
}

// Two different menus list the program, at row 11 and at row 2, and both rows must carry command
// 84.
TEST(MenuTablesXp, BothMediaPlayerRowsRunTheSameCommand) {
    Game g;
    JXPMD(g, 1001, 1);
    EXPECT_EQ(g.JXPMDTXT[11], "Windows Media Player");
    EXPECT_EQ(g.JXPMDGTO[11], 84);
    JXPMD(g, 1001, 7);
    EXPECT_EQ(g.JXPMDTXT[2], "Windows Media Player");
    EXPECT_EQ(g.JXPMDGTO[2], 84);
}

}  // namespace
}  // namespace rd::test
