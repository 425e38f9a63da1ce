/*
 * Right presses are sent to the 95 desktop through h.right and judged by the state they leave in
 * g: the menu open at level 1 (1 on the bare desktop, 1001 on the taskbar, 0 for none), where it
 * stands, the active window and whether the Start menu is still up. Two parameterised suites cover
 * where the desktop menu is placed and which areas dismiss the Start menu.
 */
#include "ed95/shell/right_click.h"

#include <gtest/gtest.h>

#include "desktop95.h"

namespace rd::test {
namespace {

TEST_F(Desktop95, ARightPressOnTheBandWithoutButtonsTogglesTheTaskbarMenu) {
    h.right(200, 345);
    EXPECT_EQ(g.JXPOPENMENU, 1001);
    EXPECT_EQ(g.JXPMWinX, 200);
    EXPECT_EQ(g.JXPMWinY, 345 - 90);
    h.right(395, 345);  // the right-press band reaches further than the left one
    EXPECT_EQ(g.JXPOPENMENU, 0);
}

TEST_F(Desktop95, ARightPressOnTheBandKeepsTheActiveWindow) {
    open_at(2, 50, 50, 150, 120);
    h.right(395, 345);
    EXPECT_EQ(g.JXPWactive, 2);
    EXPECT_EQ(g.JXPOPENMENU, 1001);  // past the last button
}

// A press and the menu position it must give. With room to spare the menu keeps the press's x and
// stands 7 above its y; near the right edge it moves 105 left, near the bottom 115 up. So 400, 100
// gives 295, 93 and 376, 260 gives 271, 145.
struct MenuPlace {
    int x, y;
    int menu_x, menu_y;
};

class DesktopMenu : public Desktop95, public ::testing::WithParamInterface<MenuPlace> {};

TEST_P(DesktopMenu, OpensAtThePointerAndStaysOnTheScreen) {
    const MenuPlace& p = GetParam();
    // Covers 300..400 by 10..70, clear of all four presses, and starts out active so that the drop
    // to -1 shows.
    open_at(2, 300, 10, 100, 60);
    h.right(p.x, p.y);
    EXPECT_EQ(g.JXPWactive, -1);
    EXPECT_EQ(g.JXPOPENMENU, 1);
    EXPECT_EQ(g.JXPMWinX, p.menu_x);
    EXPECT_EQ(g.JXPMWinY, p.menu_y);
    // The same press again closes the menu, even where the menu was shifted away from the pointer.
    h.right(p.x, p.y);
    EXPECT_EQ(g.JXPOPENMENU, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Places, DesktopMenu, ::testing::Values(
    MenuPlace{100, 100, 100, 93},
    MenuPlace{400, 100, 295, 93},
    MenuPlace{100, 300, 100, 185},
    MenuPlace{376, 260, 271, 145}));
// clang-format on

TEST_F(Desktop95, ARightPressOnAWindowActivatesNothingAndKeepsTheMenus) {
    open_at(2, 50, 50, 150, 120);
    open_at(32, 250, 50, 200, 150);  // the card game, active
    g.JXPOPENMENU = 1001;
    h.right(100, 100);               // on My Computer
    EXPECT_EQ(g.JXPWactive, 32);
    EXPECT_EQ(g.JXPOPENMENU, 1001);
    EXPECT_EQ(g.JXPIGNORE, 1);
}

// Where a right press closes the open Start menu, by the levels open.
struct StartCase {
    const char* what;
    // Menu codes by level, 0 for none. Deeper levels change what counts as inside: 250, 150 closes
    // with 1002 alone but not once 900 and 903 are open too.
    int level1, level2, level3;
    int x, y;
    bool closes;
};

class StartMenuDismiss : public Desktop95, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartMenuDismiss, ClosesOutsideTheOpenLevels) {
    const StartCase& c = GetParam();
    open_at(2, 0, 150, 60, 60);  // a window in the Start menu's place, so no desktop menu opens
    // The levels are set directly, so each case tests only the press and not the pointer's path
    // through the rows.
    g.global._program = 1;
    g.JXPOPENMENU = c.level1;
    g.JXPOPENMENU2 = c.level2;
    g.JXPOPENMENU3 = c.level3;
    g.JXPWactive = 2;
    h.right(c.x, c.y);
    EXPECT_EQ(g.global._program, c.closes ? 0 : 1) << c.what;
    if (c.closes) EXPECT_EQ(g.JXPOPENMENU3, 0) << c.what;
    else EXPECT_EQ(g.JXPWactive, 2) << c.what;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Areas, StartMenuDismiss, ::testing::Values(
    StartCase{"none: beside it",            0,    0,   0,   300, 200, true},
    StartCase{"none: inside it",            0,    0,   0,   100, 200, false},
    StartCase{"none: above it",             0,    0,   0,   100, 40,  true},
    StartCase{"level 1: over its submenu",  1002, 0,   0,   250, 200, false},
    StartCase{"level 1: above the submenu", 1002, 0,   0,   250, 150, true},
    StartCase{"level 1: right of it",       1002, 0,   0,   290, 200, true},
    StartCase{"level 2: over the cascade",  1002, 900, 0,   400, 200, false},
    StartCase{"level 2: right of it",       1002, 900, 0,   460, 200, true},
    StartCase{"level 2: above the cascade", 1002, 900, 0,   300, 140, true},
    StartCase{"multimedia: over it",        1002, 900, 903, 250, 150, false},
    StartCase{"multimedia: above it",       1002, 900, 903, 250, 140, true},
    StartCase{"the taskbar is inside",      0,    0,   0,   300, 345, false}));
// clang-format on

TEST_F(Desktop95, WithTheStartMenuOpenAPressBesideItAlsoOpensTheDesktopMenu) {
    g.global._program = 1;
    h.right(300, 200);
    EXPECT_EQ(g.global._program, 0);
    EXPECT_EQ(g.JXPOPENMENU, 1);
}

}  // namespace
}  // namespace rd::test
