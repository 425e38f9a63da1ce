// The 2000 frame painter: what a window draws by its state, the two looks by
// the phase, the close box by the descriptor and the wizard's menu labels.
#include "w2k/frame/window_frame.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "support/pixels.h"
#include "support/screen_checks.h"
#include "w2k/frame/descriptor.h"
#include "w2k/look/look_2000.h"

namespace rd::test {
namespace {

// The frame's last column is 399 and its last row 299. On the 800 x 600 screen this leaves
// backdrop on all four sides, so pixels just outside the frame, such as x = 99, can be checked
// too.
constexpr int kX = 100, kY = 100, kW = 300, kH = 200;
constexpr int kBackdrop = 3840;  // a green no frame draws with
constexpr int kBlack = 0, kWhite = 16777215, kFace = look95::kNtRoles.face;
constexpr const char* kButtons = "J95bbar1";

struct Frame2000 : ::testing::Test {
    Game g{1};

    void SetUp() override { g.cv.resize_screen(800, 600); }

    // Draws w alone at (kX, kY), kW x kH, over a cleared screen.
    void draw_alone(int w, int hidden = 0) {
        g.W31PX[w] = kX, g.W31PY[w] = kY, g.W31SX[w] = kW, g.W31SY[w] = kH;
        g.W31MZ[w] = hidden;
        // Tests call this in loops, and the clear keeps one draw's pixels from passing for the
        // next one's.
        g.cv.clear(kBackdrop);
        J2KWC(g, w);
    }
    int colour(int x, int y) const { return colour_at(g.cv.screen(), x, y); }
};

TEST_F(Frame2000, AClosedWindowDrawsNothing) {
    for (int hidden : {0, 1}) {
        // -1 is no window's number here, so the check after the draw shows that the painter sets
        // g.window even for a hidden window, which paints nothing.
        g.window = -1;
        draw_alone(kSetupWindow2000, hidden);
        EXPECT_EQ(g.window, kSetupWindow2000);
        EXPECT_EQ(box_of_pixels_unlike(g.cv.screen(), kBackdrop).empty(), hidden == 1) << hidden;
    }
}

TEST_F(Frame2000, TheLookFollowsThePhase) {
    // Levels 9 and 10 take the other bar and edge. 8 and 11 stand on either side of them, so a
    // range that is one level too wide or too narrow fails.
    struct Case {
        int level;
        const char* bar;  // the title bar's picture
        int edge;         // the outer bottom and right edge
        bool reaches;     // the edge one pixel past the frame's left and top
    };
    const Case cases[] = {
        {7, "J2000titlebar1", kBlack, false},
        {8, "J2000titlebar1", kBlack, false},
        {9, "J2000ntwbar1", look_2000::kOuterEdge, true},
        {10, "J2000ntwbar1", look_2000::kOuterEdge, true},
        {11, "J2000titlebar1", kBlack, false},
    };
    g.JXPWactive = kSetupWindow2000;
    g.global._fileloader = 5;
    for (const Case& c : cases) {
        g.global.level = c.level;
        draw_alone(kSetupWindow2000);
        const Bitmap* bar = g.sprites.frame(c.bar, 0, g.fonts);
        ASSERT_NE(bar, nullptr) << c.bar;
        // The bar picture's top left pixel lands three pixels inside the frame, at (103, 103), so
        // comparing that one pixel tells which picture was drawn.
        EXPECT_EQ(colour(kX + 3, kY + 3), colour_at(*bar, 0, 0)) << c.level;
        EXPECT_EQ(colour(kX + kW - 1, kY + kH - 1), c.edge) << c.level;
        EXPECT_EQ(colour(kX + 10, kY + kH - 1), c.edge) << c.level;
        // Looks one pixel outside the frame, at (99, 299). At levels 9 and 10 the bottom edge runs
        // on to there; at the others the pixel must not have the edge colour. The next check does
        // the same for the right edge above the top, at (399, 99).
        EXPECT_EQ(colour(kX - 1, kY + kH - 1) == c.edge, c.reaches) << c.level;
        EXPECT_EQ(colour(kX + kW - 1, kY - 1) == c.edge, c.reaches) << c.level;
        // The face with its light inner top and left edge in both looks.
        EXPECT_EQ(colour(kX + 1, kY + 100), kWhite) << c.level;
        EXPECT_EQ(colour(kX + 150, kY + 100), kFace) << c.level;
    }
}

// The network wizard's menu labels take the title's font too, so the setup
// window, which has none, shows the difference alone.
TEST_F(Frame2000, TheTwoLooksDifferInTheTitleBarAndTheOuterEdgeAlone) {
    g.JXPWactive = kSetupWindow2000;
    g.global._fileloader = 5;
    g.global.level = 8;
    draw_alone(kSetupWindow2000);
    // Held by value, because the next draw_alone clears the screen and paints over it.
    const Bitmap setup = g.cv.screen();
    g.global.level = 9;
    draw_alone(kSetupWindow2000);
    int title_bar = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            if (colour_at(setup, x, y) == colour(x, y)) continue;
            // The bar covers x 103 to 396 and y 103 to 120. The edge test takes the whole column
            // 399 and row 299, so the pixels past the frame that the level 9 edge reaches are
            // allowed as well.
            const bool in_bar = x >= kX + 3 && x < kX + kW - 3 && y >= kY + 3 && y < kY + 21;
            const bool on_edge = x == kX + kW - 1 || y == kY + kH - 1;
            EXPECT_TRUE(in_bar || on_edge) << x << "," << y;
            title_bar += in_bar;
        }
    // Without this the test would also pass if both levels drew the same picture, since the loop
    // skips equal pixels.
    EXPECT_GT(title_bar, 100);
}

TEST_F(Frame2000, OnlyTheActiveWindowHasTheActiveBarAndAWhiteTitle) {
    g.global.level = 7;
    g.global._fileloader = 5;
    for (const bool active : {true, false}) {
        // Naming another window as the active one is what makes the setup window inactive; the
        // drawn window is the same in both rounds.
        g.JXPWactive = active ? kSetupWindow2000 : kSmallBox2000;
        draw_alone(kSetupWindow2000);
        const Bitmap* bar = g.sprites.frame("J2000titlebar1", active ? 0 : 1, g.fonts);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(colour(kX + 3, kY + 3), colour_at(*bar, 0, 0)) << active;
        const int title = active ? kWhite : look95::kInactiveTitle;
        const int other = active ? look95::kInactiveTitle : kWhite;
        // The counted area ends at x = 300, well left of the close box place at 379, and starts
        // inside the frame's white inner edge, so neither adds to the title's pixels. More than 20
        // pixels must have the state's own title colour, and none the other's.
        EXPECT_GT(count_colour_in(g.cv.screen(), title, kX + 5, kY + 4, kX + 200, kY + 18), 20) << active;
        EXPECT_EQ(count_colour_in(g.cv.screen(), other, kX + 5, kY + 4, kX + 200, kY + 18), 0) << active;
    }
}

TEST_F(Frame2000, TheCloseBoxFollowsTheDescriptor) {
    struct Case {
        const char* what;
        int w;
        double step, variant;
        int frame;  // J95bbar1 frame at the close place, -1 none
    };
    const Case cases[] = {
        {"setup waiting", kSetupWindow2000, 2, 0, -1},
        {"setup pages", kSetupWindow2000, 3, 0, 0},
        {"error box", kSmallBox2000, 7, 0, 1},
        {"wait box", kSmallBox2000, 7, 1, -1},
        {"network wizard's first step", kNetworkWizard2000, 2, 0, -1},
        {"network wizard's pages", kNetworkWizard2000, 3, 0, 0},
    };
    g.global.level = 9;
    for (const Case& c : cases) {
        g.global._fileloader = c.step;
        // Set for all rows, though it tells apart just the two small box rows: at the same step 7,
        // variant 0 draws frame 1 and variant 1 draws no close box.
        g.MULTIP[kSmallBox2000].set(c.variant);
        g.JXPWactive = c.w;
        draw_alone(c.w);
        const int x = kX + kW - 21, y = kY + 5;
        // Both frames are tried at (379, 105). With -1 neither may show; with 1, frame 0 must be
        // absent and frame 1 present.
        for (int frame : {0, 1}) EXPECT_EQ(sprite_shows(g, kButtons, frame, x, y), frame == c.frame) << c.what;
    }
}

TEST_F(Frame2000, AHeldPointerOnTheCloseBoxShowsNoPress) {
    g.global._fileloader = 7;
    g.MULTIP[kSmallBox2000].set(0.0);
    g.JXPWactive = kSmallBox2000;
    g.clked = 1;
    // Puts the pointer at (387, 105), within the close box drawn from (379, 105), with the button
    // held. The picture must still be frame 1, as for the error box without a press.
    g.global._posX = kX + kW - 21 + 8;
    g.global._posY = kY + 5;
    draw_alone(kSmallBox2000);
    EXPECT_TRUE(sprite_shows(g, kButtons, 1, kX + kW - 21, kY + 5));
}

TEST_F(Frame2000, OnlyTheNetworkWizardHasMenuLabels) {
    g.global._fileloader = 5;
    for (int w : {kSetupWindow2000, kSmallBox2000, kNetworkWizard2000}) {
        draw_alone(w);
        const int black = count_colour_in(g.cv.screen(), kBlack, kX + 10, kY + 23, kX + 110, kY + 36);
        // Compares two truths, so the wizard must have more than 20 black pixels in the label
        // strip and the other two windows at most 20.
        EXPECT_EQ(black > 20, w == kNetworkWizard2000) << w;
    }
}

}  // namespace
}  // namespace rd::test
