#include "win31/windows/window_frame.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/pointer.h"
#include "look/scheme31.h"
#include "support/pixels.h"
#include "support/screen_checks.h"

namespace rd {
namespace {

using test::colour_at;
using test::sprite_shows;

constexpr int kBackdrop = 255;
constexpr int kNavy = 8388608, kWhite = 16777215, kGreyBorder = 12632256;

struct Win31Frame : ::testing::Test {
    Game g{1};
    void SetUp() override {
        g.cv.resize_screen(480, 360);
        g.cv.clear(kBackdrop);
        for (int w : {0, 2, 7, 12}) {
            g.W31MZ[w] = 0;
            g.W31PX[w] = 40, g.W31PY[w] = 30, g.W31SX[w] = 200, g.W31SY[w] = 150;
        }
    }
    int at(int x, int y) const { return colour_at(g.cv.screen(), x, y); }
};

// Which title bars show active, and whose title text is white.
TEST_F(Win31Frame, ActiveLooksFollowTheActiveWindowAndModalBoxes) {
    // clang-format off
    constexpr struct { int winac, mactive, w; bool bar, white; } kCases[] = {
        {0,  0,   0,  true,  true},   // Program Manager active
        {2,  0,   0,  true,  true},   // a group active lights Program Manager too
        {2,  0,   2,  true,  true},
        {2,  0,   1,  false, false},
        {12, 0,   0,  false, false},  // a program active: Program Manager is not
        {12, 0,   12, true,  true},
        {12, 109, 12, false, false},  // an applet's box is up: nothing is active
        {2,  109, 0,  false, true},   //   but Program Manager keeps its white title
        {2,  109, 2,  false, false},
        {7,  -1,  7,  true,  true},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.winac << " " << c.mactive << " " << c.w);
        g.J31winac = c.winac;
        g.J31mactive = c.mactive;
        EXPECT_EQ(title_bar_active31(g, c.w), c.bar);
        EXPECT_EQ(title_text_white31(g, c.w), c.white);
    }
}

TEST_F(Win31Frame, TheSizableFrameHasItsBorderNotchesAndButtons) {
    g.J31winac = 12;
    paint_window_frame31(g, 12);
    EXPECT_EQ(at(40, 30), 0);                     // outline
    EXPECT_EQ(at(42, 100), kGreyBorder);          // border
    EXPECT_EQ(at(44, 100), 0);                    // inner outline
    EXPECT_EQ(at(45, 100), kWhite);               // inside
    EXPECT_EQ(at(40 + 18, 31), 0);                // a notch across the top border
    EXPECT_EQ(at(40 + 17, 31), kGreyBorder);
    EXPECT_EQ(at(100, 35 + 7), kNavy);            // the active title bar
    EXPECT_EQ(at(100, 30 + 33), 0);               // the menu-bar line
    EXPECT_TRUE(sprite_shows(g, "J31button1", 0, 45, 35));
    EXPECT_TRUE(sprite_shows(g, "J31button1", 1, 40 + 200 - 32, 35));
    EXPECT_TRUE(sprite_shows(g, "J31button1", 2, 40 + 200 - 18, 35));
}

TEST_F(Win31Frame, AMaximisedWindowShowsRestoreAndAFixedOneNeitherButton) {
    g.W31MX[12] = 1;
    paint_window_frame31(g, 12);
    EXPECT_TRUE(sprite_shows(g, "J31button1", 3, 40 + 200 - 18, 35));

    g.cv.clear(kBackdrop);
    g.W31MX[7] = 1;
    paint_window_frame31(g, 7);
    EXPECT_EQ(at(41, 100), kWhite);               // no border: white from the outline in
    EXPECT_TRUE(sprite_shows(g, "J31button1", 0, 41, 31));
    EXPECT_TRUE(sprite_shows(g, "J31button1", 1, 40 + 200 - 14, 31));
    EXPECT_FALSE(sprite_shows(g, "J31button1", 3, 40 + 200 - 18, 31));
    EXPECT_FALSE(sprite_shows(g, "J31button1", 2, 40 + 200 - 18, 31));
    EXPECT_EQ(at(100, 30 + 29), 0);               // the fixed menu-bar line
}

TEST_F(Win31Frame, GroupWindowsHaveNoMenuBarLineAndNumbersWithoutAWindowDrawNothing) {
    g.J31winac = 2;
    paint_window_frame31(g, 2);
    EXPECT_EQ(at(100, 30 + 33), kWhite);
    g.cv.clear(kBackdrop);
    for (int w : {-1, 6, 21}) {
        g.W31MZ[w < 0 ? 0 : w] = 0;
        paint_window_frame31(g, w);
        paint_window_title31(g, w, "x", 0);
    }
    EXPECT_EQ(test::count_colour(g.cv.screen(), kBackdrop), 480 * 360);
}

TEST_F(Win31Frame, ButtonBoxesFollowTheWindowsWidthAndFrame) {
    EXPECT_EQ(minimise_box(kSizableFrame31, 200), Rect::sized(168, 5, 13, 14));
    EXPECT_EQ(maximise_box(kSizableFrame31, 200), Rect::sized(182, 5, 13, 14));
    EXPECT_EQ(minimise_box(kFixedFrame31, 178), Rect::sized(164, 1, 13, 14));
    EXPECT_TRUE(maximise_box(kFixedFrame31, 178).empty());
    EXPECT_EQ(title_bar_box(kSizableFrame31, 200), Rect::sized(5, 5, 190, 14));
    EXPECT_EQ(title_bar_box(kFixedFrame31, 178), Rect::sized(1, 1, 176, 14));
}

// A press with the pointer's tip on a control's visible centre hits it; one
// pixel past its drawn edge does not.
TEST_F(Win31Frame, PressesOnTheDrawnControlsHitThem) {
    const auto press_at = [&](int w, int x, int y) {
        g.global._posX = x;
        g.global._posY = y - kPointerTipDrop;  // the tip at (x, y)
        return frame_control_at31(g, w);
    };
    // clang-format off
    constexpr struct { int w, x, y; FrameControl31 hit; } kPresses[] = {
        {12, 40 + 5 + 6,         30 + 5 + 7, FrameControl31::ControlMenu},
        {12, 40 + 200 - 32 + 6,  30 + 5 + 7, FrameControl31::Minimise},
        {12, 40 + 200 - 18 + 6,  30 + 5 + 7, FrameControl31::MaximiseRestore},
        {12, 40 + 100,           30 + 5 + 7, FrameControl31::TitleBar},
        {12, 40 + 100,           30 + 5 + 14, FrameControl31::None},        // one below the bar
        {12, 40 + 4,             30 + 5 + 7, FrameControl31::None},         // the border left of the control box
        {12, 40 + 200 - 5,       30 + 5 + 7, FrameControl31::None},         // the border right of the buttons
        {7,  40 + 1 + 6,         30 + 1 + 7, FrameControl31::ControlMenu},
        {7,  40 + 200 - 14 + 6,  30 + 1 + 7, FrameControl31::Minimise},
        {7,  40 + 200 - 28 + 6,  30 + 1 + 7, FrameControl31::TitleBar},     // where a sizable frame has its minimise button
        {7,  40 + 1 + 6,         30 + 1 + 14, FrameControl31::None},
        {6,  40 + 100,           30 + 5 + 7, FrameControl31::None},
    };
    // clang-format on
    for (const auto& c : kPresses)
        EXPECT_EQ(press_at(c.w, c.x, c.y), c.hit) << c.w << " at " << c.x << ", " << c.y;
}

}  // namespace
}  // namespace rd
