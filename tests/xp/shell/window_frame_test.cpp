// The XP frame painter on a booted desktop: what a window draws by its
// state, the active and inactive looks, the caption buttons and their look
// under the pointer, and the menu-bar labels with the games' highlight.
#include "xp/shell/window_frame.h"

#include "xp/shell/descriptor.h"
#include "xp/shell/desktop_xp.h"
#include "xp/shell/menu_bar.h"

namespace rd::test {
namespace {

using FrameXp = DesktopXp;

constexpr const char* kButtons = "JXPwindow_button1";
constexpr int kPx = 100, kPy = 60, kSx = 300, kSy = 200;

// Draws w alone at (100, 60), 300 x 200, over a black screen, the pointer at (x, y).
void draw_alone(Game& g, int w, int active, int x = 0, int y = 0) {
    g.W31PX[w] = kPx, g.W31PY[w] = kPy, g.W31SX[w] = kSx, g.W31SY[w] = kSy;
    g.W31MZ[w] = 0;
    g.JXPWactive = active;
    g.global._posX = x, g.global._posY = y;
    g.cv.clear(0);
    JXPWC(g, w);
}

TEST_F(FrameXp, AHiddenWindowDrawsNothingButIsTheWindowBeingDrawn) {
    g.W31MZ[9] = 1;
    g.window = 0;
    g.cv.clear(0);
    JXPWC(g, 9);
    EXPECT_EQ(g.window, 9);
    EXPECT_EQ(colour(g.W31PX[9] + 20, g.W31PY[9] + 40), 0);
}

TEST_F(FrameXp, TheInactiveLookChangesTheBarAndBordersOnly) {
    struct Case { int active; int cap, body, border, bottom; };
    const Case cases[] = {{12, 0, 0, 0, 0}, {-1, 2, 1, 2, 1}};
    for (const Case& c : cases) {
        draw_alone(g, 12, c.active);
        EXPECT_TRUE(shows("JXPwindow_bar1", c.cap, kPx, kPy)) << c.active;
        EXPECT_TRUE(shows("JXPwindow_barbody1", c.body, kPx + 200, kPy)) << c.active;
        EXPECT_TRUE(shows("JXPwindow_border1", c.border, kPx, kPy + 100)) << c.active;
        EXPECT_TRUE(shows("JXPwindow_bottom1", c.bottom, kPx + 50, kPy + kSy - 4)) << c.active;
        EXPECT_TRUE(shows("JXPwindow_body1", 2, kPx + 250, kPy + 32)) << c.active;  // beside the menu bar
    }
}

TEST_F(FrameXp, AMaximisedWindowHasNoBottomBorder) {
    g.W31MX[12] = 1;
    draw_alone(g, 12, 12);
    EXPECT_FALSE(shows("JXPwindow_bottom1", 0, kPx + 50, kPy + kSy - 4));
    EXPECT_TRUE(shows(kButtons, 3, kPx + kSx - kCaptionMaxDx, kPy + kCaptionDy));
}

TEST_F(FrameXp, CaptionButtonsByCodeAndTheirLookUnderThePointer) {
    struct Case {
        const char* what;
        int w, page;      // MULTIP[w] before drawing
        int dx;           // the box
        int frame, lit;   // its frame, and under the pointer
    };
    // clang-format off
    const Case cases[] = {
        {"close",            12, 0, kCaptionCloseDx, 2,  7},
        {"maximise",         12, 0, kCaptionMaxDx,   1,  6},
        {"minimise",         12, 0, kCaptionMinDx,   0,  5},
        {"greyed maximise",  9,  0, kCaptionMaxDx,   10, 10},
        {"help",             18, 0, kCaptionMaxDx,   4,  9},
        {"greyed close",     19, 0, kCaptionCloseDx, 11, 11},
    };
    // clang-format on
    for (const Case& c : cases) {
        g.MULTIP[c.w].set(c.page);
        const int x = kPx + kSx - c.dx, y = kPy + kCaptionDy;
        draw_alone(g, c.w, -1);  // behind another window: the look still follows the pointer
        EXPECT_TRUE(shows(kButtons, c.frame, x, y)) << c.what;
        draw_alone(g, c.w, -1, x + 8, y + 8 - 7);
        EXPECT_TRUE(shows(kButtons, c.lit, x, y)) << c.what;
        // The pointer on the box's bottom rows, below its hit box, lights nothing.
        draw_alone(g, c.w, -1, x + 8, y + kCaptionSize - 7);
        EXPECT_TRUE(shows(kButtons, c.frame, x, y)) << c.what;
    }
}

TEST_F(FrameXp, TheTitleIsWhiteAfterTheIconOrWithoutOne) {
    draw_alone(g, 9, -1);
    EXPECT_TRUE(shows("JXPwindow_baricon1", 2, kPx + 5, kPy + 5));
    draw_alone(g, 18, 18);
    EXPECT_FALSE(shows("JXPwindow_baricon1", 0, kPx + 5, kPy + 5));
}

TEST_F(FrameXp, MenuBarLabelsAndTheGamesHighlightFollowTheOpenMenu) {
    struct Case { int w; int menu; bool game_lit, help_lit; };
    const Case cases[] = {
        {11, kGameMenuXp, true, false},
        {7, kGameMenuXp, true, false},
        {7, kHelpMenuXp, false, true},
        {11, 0, false, false},
    };
    for (const Case& c : cases) {
        g.JXPOPENMENU = c.menu;
        draw_alone(g, c.w, c.w);
        EXPECT_EQ(shows("JXPwindow_body1", 0, kPx + 7, kPy + 24), c.game_lit) << c.w << "/" << c.menu;
        EXPECT_EQ(shows("JXPwindow_body1", 0, kPx + 64, kPy + 24), c.help_lit) << c.w << "/" << c.menu;
    }
}

TEST_F(FrameXp, TheMediaPlayerHasNoMenuBarBeforeItsFullPlayer) {
    for (int page : {0, 6, 7}) {
        g.MULTIP[kMediaPlayerXp].set(page);
        draw_alone(g, kMediaPlayerXp, kMediaPlayerXp);
        int dark = 0;
        for (int x = kPx + 13; x < kPx + 30; ++x)
            for (int y = kPy + 26; y < kPy + 36; ++y) dark += colour(x, y) == 0;
        EXPECT_EQ(dark > 0, page >= kFullPlayerPageXp) << page;
    }
}

}  // namespace
}  // namespace rd::test
