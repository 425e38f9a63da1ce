// The classic frame's steps on two sets of data that differ where 95 and
// NT 4.0 differ: whether a held caption button shows pressed, and whether the
// title-bar icon follows a box the client area drew over the window.
#include "family/classic/window_frame.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/pointer.h"
#include "look/scheme95.h"
#include "support/pixels.h"
#include "support/screen_checks.h"

namespace rd {
namespace {

using test::sprite_shows;

constexpr int kWindow = 5, kBox = 6, kSplash = 7;
constexpr int kBackdrop = 255;
constexpr const char* kButtons = "J95bbar1";
constexpr const char* kIcons = "J95window_baricon1";
constexpr int kFrameIcon = 0, kBoxIcon = 2;

const Look& look(const Game&) { return look95::kLook95; }
bool splash(const Game&, int w) { return w == kSplash; }
void describe(Game& g, int) {
    g.XPICOP = kFrameIcon;
    g.XPBUTTONCLOSE = 1;
}
void no_menu_bar(Game&) {}
// The client area draws a box over its window: the window and the
// descriptor are the box's when it is done.
void box_over(Game& g, int w) {
    if (w == kSplash) return;
    g.window = kBox;
    g.XPICOP = kBoxIcon;
}

// clang-format off
constexpr ClassicFrame kFrame = {
    .splash = splash, .look = look, .child_look = &look95::kLook95,
    .extension = describe, .menu_bar = no_menu_bar, .contents = box_over, .child_contents = nullptr,
    .caption_buttons = kButtons,
    .buttons = kBar1Held,
    .places = {.close = 21, .maximise = 39, .minimise = 55, .help = 73, .top = 5},
    .shows_press = true, .button_w = 16, .button_h = 14, .child_close_always = false,
    .title_icons = kIcons, .icon_dx = 5, .icon_dy = 4, .icon_after_contents = true,
};
// clang-format on

constexpr ClassicFrame without_press_or_following_icon(ClassicFrame f) {
    f.shows_press = false;
    f.icon_after_contents = false;
    return f;
}

struct FrameCase {
    const char* what;
    ClassicFrame frame;
    int close_held;  // the close box's picture with the button held on it
    int icon, icon_window;
};

// clang-format off
const FrameCase kCases[] = {
    {"95's data",     without_press_or_following_icon(kFrame), 1, kFrameIcon, kWindow},
    {"NT 4.0's data", kFrame,                                  8, kBoxIcon,   kBox},
};
// clang-format on

struct ClassicFrameSteps : ::testing::Test {
    Game g{1};
    void SetUp() override {
        g.cv.resize_screen(320, 240);
        g.cv.clear(kBackdrop);
        for (int w : {kWindow, kBox, kSplash}) g.W31MZ[w] = 0;
        g.W31PX[kWindow] = 20, g.W31PY[kWindow] = 30, g.W31SX[kWindow] = 200, g.W31SY[kWindow] = 120;
        g.W31PX[kBox] = 60, g.W31PY[kBox] = 80, g.W31SX[kBox] = 100, g.W31SY[kBox] = 60;
    }
    bool blank() const { return test::count_colour(g.cv.screen(), kBackdrop) == 320 * 240; }
};

TEST_F(ClassicFrameSteps, EachEditionsPressLookAndTitleIcon) {
    for (const FrameCase& c : kCases) {
        g.cv.clear(kBackdrop);
        const int close_x = g.W31PX[kWindow] + g.W31SX[kWindow] - c.frame.places.close;
        const int close_y = g.W31PY[kWindow] + c.frame.places.top;
        g.clked = 1;
        g.global._posX = close_x + 8;
        g.global._posY = close_y + 7 - kPointerTipDrop;
        classic_window_frame(g, kWindow, c.frame);
        EXPECT_TRUE(sprite_shows(g, kButtons, c.close_held, close_x, close_y)) << c.what;
        EXPECT_TRUE(sprite_shows(g, kIcons, c.icon, g.W31PX[c.icon_window] + 5, g.W31PY[c.icon_window] + 4)) << c.what;
    }
}

TEST_F(ClassicFrameSteps, AWindowOutsideTheTableDrawsNothing) {
    g.W31PX[kWindows - 1] = 10, g.W31PY[kWindows - 1] = 10, g.W31SX[kWindows - 1] = 80, g.W31SY[kWindows - 1] = 60;
    g.W31MZ[kWindows - 1] = 0;
    for (const FrameCase& c : kCases) {
        for (int w : {-1, kWindows}) {
            g.cv.clear(kBackdrop);
            classic_window_frame(g, w, c.frame);
            EXPECT_TRUE(blank()) << c.what << " " << w;
        }
        g.cv.clear(kBackdrop);
        classic_window_frame(g, kWindows - 1, c.frame);  // the last window is drawn
        EXPECT_FALSE(blank()) << c.what;
    }
}

TEST_F(ClassicFrameSteps, ASplashIsItsContentsAloneEvenMinimised) {
    g.W31MZ[kSplash] = 1;
    g.W31PX[kSplash] = 10, g.W31PY[kSplash] = 10, g.W31SX[kSplash] = 80, g.W31SY[kSplash] = 60;
    for (const FrameCase& c : kCases) {
        g.cv.clear(kBackdrop);
        classic_window_frame(g, kSplash, c.frame);
        EXPECT_TRUE(blank()) << c.what;  // no frame: the stand-in contents draw nothing
        EXPECT_EQ(g.window, kSplash) << c.what;
    }
}

}  // namespace
}  // namespace rd
