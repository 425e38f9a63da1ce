// The windows are drawn as layers: what a later window covers is not drawn
// under it, but every window's painter still runs every frame, with its timers
// and the clicks waiting for it.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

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

// A frame is put on the screen only where its drawing differs from the last
// frame's: twin games are given the same changes, one keeping its screen
// between frames, the other drawing every frame whole; their screens must
// match after every frame.

// Counts the pixels where two screens differ (all of them when their sizes do).
int pixels_unlike(const Bitmap& a, const Bitmap& b) {
    if (a.width() != b.width() || a.height() != b.height()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.at(x, y) != b.at(x, y);
    return n;
}

// The window's fill, and while MULTIP is 1 a translucent mark over its middle,
// which drawn twice over itself would show darker.
void marking_painter(Game& g, int w) {
    painter(g, w);
    if (!g.MULTIP[w].equals(1)) return;
    g.cv.set_alpha(0.5);
    g.cv.set_colour(0);
    g.cv.fill_box(g.W31PX[w] + 10, g.W31PY[w] + 10, g.W31SX[w] - 20, g.W31SY[w] - 20);
    g.cv.set_alpha(1);
}

struct KeptFrameCase {
    const char* name;
    void (*change)(Game& g);
    void (*change_back)(Game& g);
};

const KeptFrameCase kKeptFrameCases[] = {
    {"MarkOnTheCoveredWindow", [](Game& g) { g.MULTIP[kBack].set(1); }, [](Game& g) { g.MULTIP[kBack].set(2); }},
    {"MarkOnTheFrontWindow", [](Game& g) { g.MULTIP[kFront].set(1); }, [](Game& g) { g.MULTIP[kFront].set(2); }},
    {"FrontWindowMoves", [](Game& g) { g.W31PX[kFront] += 37, g.W31PY[kFront] -= 11; },
     [](Game& g) { g.W31PX[kFront] -= 37, g.W31PY[kFront] += 11; }},
    {"BackWindowMoves", [](Game& g) { g.W31PX[kBack] += 90; }, [](Game& g) { g.W31PX[kBack] -= 90; }},
    {"FrontWindowShrinks", [](Game& g) { g.W31SX[kFront] -= 120; }, [](Game& g) { g.W31SX[kFront] += 120; }},
    {"BackWindowRaised", [](Game& g) { g.JXPWactive = kBack; }, [](Game& g) { g.JXPWactive = kFront; }},
};

struct KeptFrames : ::testing::TestWithParam<KeptFrameCase> {
    test::Harness kept, whole;
    EditionRoles roles = test::kRecordingEdition;  // the running edition of both: lives as long as they do
    void SetUp() override {
        roles.frame_painter = marking_painter;
        for (test::Harness* h : {&kept, &whole}) {
            h->start(roles, StartMode::Boot);
            Game& g = h->g;
            g.PROGACTIVITY[0] = kBack, g.PROGACTIVITY[1] = kFront;
            g.JXProgactmax = 2;
            g.JXPWactive = kFront;
            g.W31MZ[kBack] = g.W31MZ[kFront] = 0;
            g.W31PX[kBack] = 20, g.W31PY[kBack] = 20, g.W31SX[kBack] = 200, g.W31SY[kBack] = 150;
            g.W31PX[kFront] = 120, g.W31PY[kFront] = 80, g.W31SX[kFront] = 200, g.W31SY[kFront] = 150;
            g.MULTIP[kBack].set(1);  // a mark partly under the front window from the start
        }
    }
    void both(void (*change)(Game&)) {
        change(kept.g);
        change(whole.g);
    }
    // One frame of each; the pixels where their screens then differ.
    int frame_unlike() {
        whole.g.cv.redraw_whole();
        kept.frame();
        whole.frame();
        return pixels_unlike(kept.g.cv.screen(), whole.g.cv.screen());
    }
};

TEST_P(KeptFrames, EachFrameIsTheWholeFramesPicture) {
    for (int f = 0; f < 3; ++f) EXPECT_EQ(frame_unlike(), 0) << "before the change, frame " << f;
    both(GetParam().change);
    EXPECT_EQ(frame_unlike(), 0) << "the frame of the change";
    EXPECT_EQ(frame_unlike(), 0) << "the frame after it";
    both(GetParam().change_back);
    EXPECT_EQ(frame_unlike(), 0) << "the frame of the change back";
    EXPECT_EQ(frame_unlike(), 0) << "the frame after it";
    EXPECT_EQ(kept.g.cv.broken_covers(), 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, KeptFrames, ::testing::ValuesIn(kKeptFrameCases),
                         [](const ::testing::TestParamInfo<KeptFrameCase>& i) { return std::string(i.param.name); });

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

namespace rd {
namespace {

// The 95 windows and Start menu played at random in twin games, one keeping its
// screen between frames and one drawing each frame whole: the same screens.
TEST(KeptFrames95, RandomPlayShowsTheWholeFramesPictureEveryFrame) {
    test::Harness kept, whole;
    for (test::Harness* h : {&kept, &whole}) {
        ASSERT_TRUE(h->start("95", StartMode::Boot));
        h->frames(200);
        for (int w : {2, 4, 5, 6, 10, 14, 15, 18, 19, 25, 26, 29, 30}) J95PROGOPENER(h->g, w);
    }
    std::mt19937_64 rng(13);
    const auto below = [&](int n) { return static_cast<int>(rng() % static_cast<uint64_t>(n)); };
    int unlike_frames = 0;
    for (int f = 0; f < 1500; ++f) {
        const int x = below(480), y = below(360), roll = below(12);
        for (test::Harness* h : {&kept, &whole}) {
            if (h == &whole) h->g.cv.redraw_whole();
            if (roll == 0) h->press(28, 340);  // the Start menu
            else if (roll < 3) h->press(x, y);
            else if (roll < 5) h->hold(x, y);  // drags whatever was pressed
            else if (roll < 9) h->move(x, y);
            else h->frame();                   // resting
        }
        unlike_frames += pixels_unlike(kept.g.cv.screen(), whole.g.cv.screen()) != 0;
    }
    EXPECT_EQ(unlike_frames, 0);
    EXPECT_EQ(kept.g.cv.broken_covers(), 0);
}

}  // namespace
}  // namespace rd
