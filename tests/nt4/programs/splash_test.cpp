// The splash screens of Pinball, Imaging and WordPad: each shows its picture
// at its place, with no frame, for its count of frames, then the window; it
// runs out even while the window is minimised, and every new opening shows it
// again.
#include "nt4/programs/splash.h"

#include <gtest/gtest.h>

#include "nt4/desktop/desktop_nt4.h"
#include "nt4/look/look_nt4.h"

namespace rd::test {
namespace {

struct SplashCase {
    int w;
    const char* picture;
    int x, y;    // on the screen
    int frames;  // shown for
};
const SplashCase kSplashes[] = {
    {.w = 13, .picture = "JNT4pinballsplash1", .x = 0,   .y = 0,   .frames = 201},
    {.w = 19, .picture = "JNT4imagingsplash1", .x = 209, .y = 158, .frames = 101},
    {.w = 25, .picture = "JNT4wordpadsplash1", .x = 207, .y = 222, .frames = 51},
};

constexpr int kActiveTitle = 8388608;

struct SplashNt4 : DesktopNt4 {
    // A point of the title bar just left of the caption buttons, beside every splash.
    int title_x(int w) const { return right(w) - 60; }
};

TEST_F(SplashNt4, EachSplashShowsForItsFramesThenTheWindow) {
    for (const SplashCase& c : kSplashes) {
        JNT4PROGOPENER(g, c.w);
        h.frames(c.frames - 1);
        EXPECT_TRUE(g.MULTIP[c.w].equals(0)) << c.w;
        EXPECT_TRUE(shows(c.picture, 0, c.x, c.y)) << c.w;
        // No frame: where the title bar will be, the desktop shows.
        EXPECT_EQ(colour(title_x(c.w), g.W31PY[c.w] + 8), look_nt4::kDesktop) << c.w;
        h.frame();
        EXPECT_TRUE(g.MULTIP[c.w].equals(1)) << c.w;
        h.frame();
        EXPECT_EQ(colour(title_x(c.w), g.W31PY[c.w] + 8), kActiveTitle) << c.w;
        JNT4PROGCLOSER(g, c.w, kClose);
    }
}

TEST_F(SplashNt4, ASplashRunsOutWhileMinimisedAndComesBackWithTheNextOpening) {
    for (const SplashCase& c : kSplashes) {
        open(c.w);
        JNT4PROGCLOSER(g, c.w, kMinimise);
        h.frames(c.frames);
        EXPECT_TRUE(g.MULTIP[c.w].equals(1)) << c.w;
        JNT4PROGCLOSER(g, c.w, kClose);
        open(c.w);
        EXPECT_TRUE(g.MULTIP[c.w].equals(0)) << c.w;
        EXPECT_TRUE(shows(c.picture, 0, c.x, c.y)) << c.w;
        JNT4PROGCLOSER(g, c.w, kClose);
    }
}

TEST_F(SplashNt4, AWindowWithoutASplashDrawsNone) {
    EXPECT_FALSE(paint_splash_nt4(g, 20));
    EXPECT_FALSE(paint_splash_nt4(g, 14));
}

}  // namespace
}  // namespace rd::test
