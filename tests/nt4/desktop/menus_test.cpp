// The NT 4.0 menus: where each menu lies, the row band a press answers in at
// both row heights, the cascades that resting the pointer opens and closes,
// and the window menu's rows by the window's state.
#include "nt4/desktop/menus.h"

#include <gtest/gtest.h>

#include "core/menu_layout.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/desktop_nt4.h"
#include "nt4/desktop/menu_tables.h"
#include "nt4/look/look_nt4.h"

namespace rd::test {
namespace {

using MenusNt4 = DesktopNt4;

constexpr int kClock = 12, kMediaPlayer = 28, kCalculator = 14;

TEST_F(MenusNt4, EachMenuLiesWhereItsPlaceSays) {
    struct Case {
        int id;
        int x, y, width, selector, rows;
    };
    g.JXPMWinX = 300, g.JXPMWinY = 200;
    for (const Case c : {Case{1, 300, 200, 110, 2, 9}, Case{1002, 160, 337, 219, 1, 8}, Case{900, 373, 242, 151, 2, 16},
                         Case{904, 518, 242, 122, 12, 4}, Case{1005, 160, 437, 144, 11, 2}, Case{1000, 300, 200, 125, 1, 7}}) {
        JNT4MO(g, c.id);
        EXPECT_EQ(g.mposx, c.x) << c.id;
        EXPECT_EQ(g.mposy, c.y) << c.id;
        EXPECT_EQ(g.mweight, c.width) << c.id;
        EXPECT_EQ(g.mselector, c.selector) << c.id;
        EXPECT_EQ(g.mlimit, c.rows) << c.id;
    }
    g.mposx = -5;
    JNT4MO(g, 7777);
    EXPECT_EQ(g.mposx, -5);
}

// A row r below the top answers strictly inside y + r - 2 .. y + r + h - 3,
// with r from -1: the Multimedia cascade's rows of 22, the clock menu's of 17.
TEST_F(MenusNt4, APressRunsTheRowWhoseBandHoldsItAndNoOther) {
    struct Case {
        const char* what;
        int menu;
        int y;
        bool runs;
    };
    // Media Player, the second row of 906 at y 289: r = 21, band 308 .. 329.
    const Case cases[] = {
        {"top edge", 906, 308, false},     {"just inside the top", 906, 309, true},
        {"just inside the bottom", 906, 328, true}, {"bottom edge", 906, 329, false},
    };
    for (const Case& c : cases) {
        Harness fresh;
        boot_nt4_desktop(fresh);
        fresh.g.JXPOPENMENU3 = c.menu;
        fresh.g.global._posX = 560;
        fresh.g.global._posY = c.y;
        JNT4MCLK(fresh.g, c.menu, 3);
        EXPECT_EQ(fresh.g.W31MZ[kMediaPlayer] == 0, c.runs) << c.what;
        EXPECT_EQ(fresh.g.JXPOPENMENU3, 0) << c.what;
    }
}

TEST_F(MenusNt4, TheClockMenuRunsDigitalAndMovesItsMark) {
    open(kClock);
    g.J31clockm = 1;
    g.JXPOPENMENU = 10;
    JNT4MO(g, 10);
    EXPECT_EQ(g.JXPMDI[0], -2);
    EXPECT_EQ(g.JXPMDI[1], -1);
    // Digital: r = 16 below the menu's top, answering from 15 to 28.
    g.global._posX = g.W31PX[kClock] + 30;
    g.global._posY = g.W31PY[kClock] + 40 + 20;
    JNT4MCLK(g, 10, 1);
    EXPECT_EQ(g.J31clockm, 0);
    JNT4MO(g, 10);
    EXPECT_EQ(g.JXPMDI[0], -1);
    EXPECT_EQ(g.JXPMDI[1], -2);
}

TEST_F(MenusNt4, TheWindowMenuOffersWhatTheWindowsStateAllows) {
    struct Case {
        const char* what;
        int minimised, maximised;
        int restore, minimise, maximise;
    };
    const Case cases[] = {
        {"minimised", 1, 0, 1000, 0, 1002},
        {"maximised", 0, 1, 1004, 1001, 0},
        {"shown", 0, 0, 0, 1001, 1002},
    };
    for (const Case& c : cases) {
        g.JXPMWin = kCalculator;
        g.W31MZ[kCalculator] = c.minimised;
        g.W31MX[kCalculator] = c.maximised;
        JNT4MD(g, 1000, 1);
        EXPECT_EQ(g.JXPMDGTO[0], c.restore) << c.what;
        EXPECT_EQ(g.JXPMDGTO[3], c.minimise) << c.what;
        EXPECT_EQ(g.JXPMDGTO[4], c.maximise) << c.what;
        EXPECT_EQ(g.JXPMDGTO[6], 1003) << c.what;
    }
}

TEST_F(MenusNt4, TheDesktopMenusPropertiesRowDoesNothing) {
    JNT4MD(g, 0, 2);
    ASSERT_EQ(std::string(g.JXPMDTXT[8]), "Properties");
    EXPECT_EQ(g.JXPMDGTO[8], 0);
}

// The Start menu's rows and cascades, by pointer: Programs, then Accessories,
// then Games; moving to another root row closes the levels under it.
TEST_F(MenusNt4, RestingOnTheRowsOpensTheCascadesAndAnotherRootRowClosesThem) {
    h.click(28, 587);
    ASSERT_EQ(g.global._program, 1);
    h.move(80, 348);  // Programs
    h.frame();
    EXPECT_EQ(g.JXPOPENMENU, kProgramsMenuNt4);
    h.move(250, 345);  // Accessories
    h.frame();
    EXPECT_EQ(g.JXPOPENMENU2, 900);
    h.move(420, 250);  // Games
    h.frame();
    EXPECT_EQ(g.JXPOPENMENU3, 904);
    h.move(80, 444);  // Find
    h.frame();
    EXPECT_EQ(g.JXPOPENMENU, kFindMenuNt4);
    EXPECT_EQ(g.JXPOPENMENU2, 0);
    EXPECT_EQ(g.JXPOPENMENU3, 0);
}

TEST_F(MenusNt4, AStartMenuProgramOpensAndClosesTheMenus) {
    h.click(28, 587);
    h.move(80, 348);
    h.frame();
    h.move(250, 345);
    h.frame();
    // Calculator, the fourth row of Accessories (r = 65): answering 306 .. 327.
    h.move(420, 316);
    h.frame();
    h.press(420, 316);
    EXPECT_EQ(g.JXPWactive, kCalculator);
    EXPECT_EQ(g.global._program, 0);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    EXPECT_EQ(g.JXPOPENMENU2, 0);
}

TEST_F(MenusNt4, TheStartMenusRunRowOpensTheRunBoxAndTheGapBetweenRowsNothing) {
    h.click(28, 587);
    h.press(80, 525);  // the edge between Run and the separator
    EXPECT_EQ(g.W31MZ[kRunBoxNt4], 1);
    h.press(80, 510);
    EXPECT_EQ(g.JXPWactive, kRunBoxNt4);
    EXPECT_EQ(g.global._program, 0);
}

TEST_F(MenusNt4, TheRightPressOnTheDesktopOpensItsMenuAtThePointer) {
    h.right(400, 300);
    EXPECT_EQ(g.JXPOPENMENU, 1);
    EXPECT_EQ(g.JXPMWinX, 400);
    EXPECT_EQ(g.JXPMWinY, 300);
}

// A menu opened at the pointer near the screen's right or bottom edge moves
// in so that it lies whole on the screen: its right edge within the screen and
// its dark bottom line drawn on it.
TEST_F(MenusNt4, AMenuOpenedAtThePointerNearAnEdgeLiesWhollyOnTheScreen) {
    struct Case {
        const char* what;
        int x, y;
        bool taskbar;
        int menu;
    };
    for (const Case c : {Case{"desktop, right edge", 780, 300, false, 1}, Case{"desktop, bottom", 300, 560, false, 1},
                         Case{"desktop, corner", 795, 563, false, 1}, Case{"taskbar, right end", 725, 580, true, 1001}}) {
        close_menu_levels(g);
        if (c.taskbar) open(kCalculator);
        h.move(5, 5);
        h.frame();
        h.right(c.x, c.y);
        h.move(5, 5);
        h.frame();
        ASSERT_EQ(g.JXPOPENMENU, c.menu) << c.what;
        EXPECT_LE(g.mposx + g.mweight, 800) << c.what;
        EXPECT_GE(g.mposx, 0) << c.what;
        bool bottom_drawn = false;
        for (int y = g.mposy + 1; y < 600 && !bottom_drawn; ++y) {
            bool dark = true;
            for (int x = g.mposx; x < g.mposx + g.mweight && dark; ++x) dark = colour(x, y) == look_nt4::kBlack;
            bottom_drawn = dark;
        }
        EXPECT_TRUE(bottom_drawn) << c.what;
    }
}

TEST_F(MenusNt4, TheRightPressOnATaskbarButtonOpensItsWindowMenu) {
    open(kCalculator);
    h.right(100, 580);
    h.frame();
    ASSERT_EQ(g.JXPOPENMENU, 1000);
    EXPECT_EQ(g.JXPMWin, kCalculator);
    // "Minimize", the fourth row (r = 50), answers from 49 to 63 below the top.
    h.press(g.JXPMWinX + 40, g.JXPMWinY + 56);
    EXPECT_EQ(g.W31MZ[kCalculator], 1);
    EXPECT_EQ(g.JXPOPENMENU, 0);
}

}  // namespace
}  // namespace rd::test
