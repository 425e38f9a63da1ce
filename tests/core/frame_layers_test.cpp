// The windows are drawn as layers: what a later window covers is not drawn
// under it, but every window's painter still runs every frame, with its timers
// and the clicks waiting for it.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "core/editions.h"
#include "core/frame.h"
#include "ed95/shell/lifecycle.h"
#include "support/harness.h"
#include "support/pixels.h"
#include "support/recording_edition.h"

namespace rd {
namespace {

using test::colour_at;

constexpr int kBack = 3, kFront = 5;
constexpr int kDesktop = 16777215;  // the recording edition's screen

int colour_of(int w) { return make_colour(10 * w, 100, 200); }

// Whether each window's own fill showed at its centre just after it painted.
std::array<bool, kWindows> centre_shown{};

// Paints the window's rectangle in its colour, counts its frames in MULTIP2
// (a timer) and carries out a click waiting for it (MULTIP3 1 becomes 2).
void painter(Game& g, int w) {
    g.cv.set_alpha(1);
    g.cv.set_colour(colour_of(w));
    g.cv.fill_box(g.W31PX[w], g.W31PY[w], g.W31SX[w], g.W31SY[w]);
    g.MULTIP2[w].set(g.MULTIP2[w].num() + 1);
    if (g.MULTIP3[w].equals(1)) g.MULTIP3[w].set(2);
    const int cx = g.W31PX[w] + g.W31SX[w] / 2, cy = g.W31PY[w] + g.W31SY[w] / 2;
    centre_shown[static_cast<size_t>(w)] = colour_at(g.cv.screen(), cx, cy) == colour_of(w);
}

struct FrameLayers : ::testing::Test {
    test::Harness h;
    EditionRoles roles = test::kRecordingEdition;  // the running edition: lives as long as the game
    void SetUp() override {
        roles.frame_painter = painter;
        h.start(roles, StartMode::Boot);
        Game& g = h.g;
        g.PROGACTIVITY[0] = kBack, g.PROGACTIVITY[1] = kFront;
        g.JXProgactmax = 2;
        g.JXPWactive = kFront;
        g.W31MZ[kBack] = g.W31MZ[kFront] = 0;
    }
    void place(int w, int x, int y, int width, int height) {
        h.g.W31PX[w] = x, h.g.W31PY[w] = y, h.g.W31SX[w] = width, h.g.W31SY[w] = height;
    }
};

TEST_F(FrameLayers, AWindowEntirelyCoveredStillKeepsTimeAndCarriesOutItsClicks) {
    place(kBack, 40, 40, 200, 150);
    place(kFront, 30, 30, 250, 200);
    h.frames(2);  // the front window has shown what it covers
    const double timer = h.g.MULTIP2[kBack].num();
    h.g.MULTIP3[kBack].set(1);
    h.frame();
    EXPECT_EQ(h.g.MULTIP2[kBack].num(), timer + 1);
    EXPECT_TRUE(h.g.MULTIP3[kBack].equals(2));
    EXPECT_FALSE(centre_shown[kBack]);  // its pixels were left to the front window
    EXPECT_EQ(colour_at(h.g.cv.screen(), 140, 115), colour_of(kFront));
    EXPECT_EQ(h.g.cv.broken_covers(), 0);
}

TEST_F(FrameLayers, APartlyCoveredWindowShowsEveryVisiblePixel) {
    place(kBack, 20, 20, 200, 150);
    place(kFront, 120, 80, 200, 150);
    h.move(240, 400);  // the pointer down in the band below the screen
    h.frames(3);
    // Both windows and the desktop around them, above the input overlay's corner.
    const Rect back = Rect::sized(20, 20, 200, 150), front = Rect::sized(120, 80, 200, 150);
    const Bitmap& screen = h.g.cv.screen();
    int wrong = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 480; ++x) {
            const int want = front.holds(x, y) ? colour_of(kFront) : back.holds(x, y) ? colour_of(kBack) : kDesktop;
            wrong += colour_at(screen, x, y) != want;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(h.g.cv.broken_covers(), 0);
}

TEST_F(FrameLayers, AWindowMovedFromUnderAnotherIsDrawnWholeAtOnce) {
    place(kBack, 40, 40, 100, 100);
    place(kFront, 30, 30, 250, 200);
    h.frames(2);
    place(kFront, 300, 30, 100, 100);  // the front window leaves
    h.frame();
    EXPECT_EQ(colour_at(h.g.cv.screen(), 90, 90), colour_of(kBack));
    EXPECT_EQ(h.g.cv.broken_covers(), 0);
}

// The 95 desktop with thirteen windows open, and random numbers to move on it.
struct FrameLayers95 : ::testing::Test {
    test::Harness h;
    std::mt19937_64 rng;
    int below(int n) { return static_cast<int>(rng() % static_cast<uint64_t>(n)); }
    void open_windows(uint64_t seed) {
        ASSERT_TRUE(h.start("95", StartMode::Boot));
        h.frames(200);
        rng.seed(seed);
        for (int w : {2, 4, 5, 6, 10, 14, 15, 18, 19, 25, 26, 29, 30}) J95PROGOPENER(h.g, w);
    }
};

// The 95 windows, opened, pressed, dragged and closed at random: each covers
// again what it covered the frame before whenever its place and state stay.
TEST_F(FrameLayers95, WindowsAlwaysCoverWhatTheyPromised) {
    open_windows(95);
    for (int f = 0; f < 3000; ++f) {
        const int x = below(480), y = below(360), roll = below(10);
        if (roll < 3) h.press(x, y);
        else if (roll < 5) h.hold(x, y);  // drags whatever was pressed
        else h.move(x, y);
        if (h.g.JXProgactmax < 4) J95PROGOPENER(h.g, 2 + below(29));
    }
    EXPECT_EQ(h.g.cv.broken_covers(), 0);
}

// The Start menu, its cascades and the taskbar over the 95 windows: the pointer
// wanders over the menus, resting a while or pressing, and the Start button
// opens the menu again whenever it closes. A level its menu closes under the
// pointer must never have been left to cover what it did the frame before.
TEST_F(FrameLayers95, TheMenusAndTheTaskbarAlwaysCoverWhatTheyPromised) {
    open_windows(1995);
    for (int f = 0; f < 3000; ++f) {
        if (h.g.global._program != 1) h.press(28, 340);
        const int x = below(480), y = 40 + below(300), roll = below(20);
        if (roll == 0) h.press(x, y);
        else h.move(x, y);
        if (roll < 5) h.frames(1 + below(3));  // resting
    }
    EXPECT_EQ(h.g.cv.broken_covers(), 0);
}

}  // namespace
}  // namespace rd
