// The right press on the XP desktop, case by case: which menu it opens or
// closes and where, when the Start menu closes, and the active window's own
// right-press action.
#include "xp/shell/right_click.h"

#include "xp/shell/desktop_xp.h"

namespace rd::test {
namespace {

using RightPressXp = DesktopXp;

// Sets the raw pointer position and calls the handler directly, with no frame run in between.
// State left by one call carries over to the next, which the toggle tests rely on.
void right_at(Game& g, int x, int y) {
    g.global._posX = x, g.global._posY = y;
    JXPGLOBALRCLK(g);
}

TEST_F(RightPressXp, TheBareDesktopTogglesItsMenuKeptOnTheScreen) {
    right_at(g, 100, 100);
    EXPECT_EQ(g.JXPOPENMENU, 999);
    EXPECT_EQ(g.JXPMWinX, 100);
    EXPECT_EQ(g.JXPMWinY, 93);
    EXPECT_EQ(g.JXPWactive, -1);
    // With the menu open, a press elsewhere closes it instead of moving it; the third press opens
    // it anew. That one, at 400, 300, is pulled back to 295, 185.
    right_at(g, 300, 50);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    right_at(g, 400, 300);
    EXPECT_EQ(g.JXPOPENMENU, 999);
    EXPECT_EQ(g.JXPMWinX, 295);
    EXPECT_EQ(g.JXPMWinY, 185);
}

TEST_F(RightPressXp, TheTaskbarWithoutButtonsTogglesItsMenu) {
    open(12);
    // Opening and closing a window leaves the taskbar without buttons, which the negative first
    // entry of J31pmain confirms before the press.
    JXPPROGCLOSER(g, 12, kClose);
    ASSERT_LT(g.J31pmain[0], 0);
    // A marker value: the taskbar press must leave it alone, whereas a press on the bare desktop
    // sets -1.
    g.JXPWactive = 5;
    right_at(g, 200, 345);
    EXPECT_EQ(g.JXPOPENMENU, 1001);
    EXPECT_EQ(g.JXPMWinX, 200);
    EXPECT_EQ(g.JXPMWinY, 345 - 117);
    EXPECT_EQ(g.JXPWactive, 5);
    right_at(g, 200, 345);
    EXPECT_EQ(g.JXPOPENMENU, 0);
}

TEST_F(RightPressXp, TheTaskbarWithButtonsLeavesThePressToThem) {
    open(12);
    right_at(g, 300, 345);
    EXPECT_EQ(g.JXPClicktskb, 2);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    EXPECT_EQ(g.JXPWactive, 12);
}

// Each open cascade widens the area that counts as inside. At 250, 150 the press closes everything
// with 1002 alone, is kept once 900 and 903 are open, and closes again when 904 stands in place of
// 903.
TEST_F(RightPressXp, TheStartMenuClosesOnlyForAPressOutsideIt) {
    struct Case {
        int level1, level2, level3;
        int x, y;
        bool closes;
    };
    // clang-format off
    const Case cases[] = {
        {0,    0,   0,   300, 100, true},
        {0,    0,   0,   100, 200, false},
        {0,    0,   0,   100, 40,  true},
        {0,    0,   0,   300, 334, false},
        {1002, 0,   0,   250, 200, false},
        {1002, 0,   0,   250, 150, true},
        {1002, 0,   0,   290, 200, true},
        {1002, 900, 0,   400, 200, false},
        {1002, 900, 0,   400, 140, true},
        {1002, 900, 903, 250, 150, false},
        {1002, 900, 903, 250, 140, true},
        {1002, 900, 904, 250, 150, true},
        {1002, 900, 904, 300, 150, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The cases share one game, so the Start menu flag and all three menu levels are written
        // afresh before each press.
        g.global._program = 1;
        g.JXPOPENMENU = c.level1, g.JXPOPENMENU2 = c.level2, g.JXPOPENMENU3 = c.level3;
        right_at(g, c.x, c.y);
        if (c.closes) {
            EXPECT_EQ(g.global._program, 0) << c.x << "," << c.y;
            EXPECT_EQ(g.JXPOPENMENU2, 0) << c.x << "," << c.y;
        } else {
            EXPECT_EQ(g.global._program, 1) << c.x << "," << c.y;
            EXPECT_EQ(g.JXPIGNORE2, 1) << c.x << "," << c.y;
            EXPECT_EQ(g.JXPOPENMENU, c.level1) << c.x << "," << c.y;
        }
        g.global._program = 0;
        g.JXPOPENMENU = 0;
    }
}

TEST_F(RightPressXp, ClosingTheStartMenuOnTheBareDesktopOpensTheDesktopMenu) {
    g.global._program = 1;
    right_at(g, 300, 100);
    EXPECT_EQ(g.global._program, 0);
    // One press does both jobs: it closes the Start menu and then still counts as a press on the
    // desktop beneath.
    EXPECT_EQ(g.JXPOPENMENU, 999);
}

TEST_F(RightPressXp, AWindowTakesThePressWithoutAMenuOrActivation) {
    open(12);
    open(1);
    const int x = g.W31PX[12] + 20, y = g.W31PY[12] + 20;
    // Window 1 is made the active one so that a wrong activation of window 12, which lies under
    // the press, would show.
    g.JXPWactive = 1;
    right_at(g, x, y);
    EXPECT_EQ(g.JXPIGNORE, 1);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    EXPECT_EQ(g.JXPWactive, 1);
}

TEST_F(RightPressXp, TheCardGamePlaysToTheFoundationsWhereverThePressLies) {
    open(11);
    // The same point toggles the taskbar menu in an earlier test; with window 11 active the press
    // goes to the game instead.
    right_at(g, 200, 345);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    EXPECT_EQ(g.JXPWactive, 11);
    EXPECT_EQ(g.JXPSOLBEGIN, 1);
}

TEST_F(RightPressXp, PaintsColourBoxPicksTheSecondColourOrTheTapsSide) {
    struct Case {
        int touchmode, touchclick;
        int pricol, secol;
    };
    // Without touch mode the right press sets secol to 255. In touch mode touchclick picks the
    // side: 0 changes pricol and leaves secol at 16777215, 1 changes secol.
    const Case cases[] = {{0, 0, 0, 255}, {1, 0, 255, 16777215}, {1, 1, 0, 255}};
    for (const Case& c : cases) {
        // A pick changes the colours, so each case starts from its own desktop.
        Harness fresh;
        ASSERT_TRUE(reach_xp_desktop(fresh));
        Game& f = fresh.g;
        JXPPROGOPENER(f, 17);
        f.global.touchmode = c.touchmode, f.global.touchclick = c.touchclick;
        // Swatches repeat every 12 pixels from x 28, and this is 4 pixels into the third. Six
        // further right falls in the gap before the next, where a press must change nothing.
        const int x = f.W31PX[17] + 28 + 12 * 2 + 4;
        const int y = f.W31PY[17] + f.W31SY[17] - 48 + 4;  // the lower row, raw
        right_at(f, x, y);
        EXPECT_EQ(f.pricol, c.pricol) << c.touchmode << c.touchclick;
        EXPECT_EQ(f.secol, c.secol) << c.touchmode << c.touchclick;
        right_at(f, x + 6, y);  // between two swatches
        EXPECT_EQ(f.secol, c.secol);
    }
}

}  // namespace
}  // namespace rd::test
