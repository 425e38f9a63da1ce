// The accessories and media players played through the frame function: the
// splash screens' 50 frames and the working look that follows, minimised or
// not, and the faces whose controls do nothing.
#include <gtest/gtest.h>

#include <string>

#include "family/classic/classic.h"
#include "ed95/shell/command_bank.h"
#include "support/pixels.h"
#include "../shell/desktop95.h"

namespace rd::test {
namespace {

constexpr int kImaging = 12, kNewConnection = 13, kPhoneDialer = 16, kWordPad = 19, kActiveMovie = 60;

struct Accessories : Desktop95 {
    Rect rect(int w) const { return Rect::sized(g.W31PX[w], g.W31PY[w], g.W31SX[w], g.W31SY[w]); }
    int pixel(int x, int y) const { return colour_at(g.cv.screen(), x, y); }
};

struct SplashCase {
    int command, w;
    const char* picture;
    Rect splash, working;
};

// clang-format off
constexpr SplashCase kSplashCases[] = {
    {.command = 26, .w = kImaging,       .picture = "J95imsplash1",  .splash = Rect::sized(62, 31, 212, 220), .working = Rect::sized(0,  0,  465, 300)},
    {.command = 57, .w = kNewConnection, .picture = "J95hypsplash1", .splash = Rect::sized(79, 58, 465, 320), .working = Rect::sized(0,  0,  465, 320)},
    {.command = 30, .w = kWordPad,       .picture = "J95wsplash1",   .splash = Rect::sized(47, 102, 361, 253), .working = Rect::sized(33, 35, 376, 242)},
};
// clang-format on

// Opened after the reset, the splash stands at the default place for the 50
// frames it counts; the frame after, the window takes its working rectangle.
TEST_F(Accessories, SplashesStandFiftyFramesThenTheWindowWorks) {
    for (const SplashCase& c : kSplashCases) {
        SCOPED_TRACE(c.picture);
        J95MCBANK(g, c.command);
        h.frame();  // counts 1
        EXPECT_EQ(rect(c.w), c.splash);
        EXPECT_EQ(pixel(c.splash.x1, c.splash.y1), look95::kWhite);  // the card's edge, not a frame's
        EXPECT_TRUE(shows(c.picture, 0, c.splash.x1, c.splash.y1, 40) || c.splash.x2 > 480 || c.splash.y2 > 336);
        h.frames(49);  // counts 50
        EXPECT_TRUE(g.MULTIP[c.w].equals(0));
        EXPECT_EQ(rect(c.w), c.splash);
        h.frame();  // ends it
        EXPECT_TRUE(g.MULTIP[c.w].equals(1));
        EXPECT_TRUE(g.MULTIP2[c.w].equals(0));
        EXPECT_EQ(rect(c.w), c.working);
        h.frame();
        EXPECT_EQ(pixel(c.working.x2 - 60, c.working.y1 + 8), look95::kNavy);  // the active title bar
        J95PROGCLOSER(g, c.w, kClose);
    }
}

// A minimised splash goes on counting and showing; when it ends the window
// is shown in its working look.
TEST_F(Accessories, AMinimisedSplashRunsOnAndEndsShown) {
    J95MCBANK(g, 26);
    h.frame();
    J95PROGCLOSER(g, kImaging, kMinimise);
    ASSERT_EQ(g.W31MZ[kImaging], 1);
    h.frames(10);
    EXPECT_TRUE(shows("J95imsplash1", 0, 62, 31, 40));
    EXPECT_TRUE(g.MULTIP2[kImaging].equals(11));
    h.frames(40);
    EXPECT_TRUE(g.MULTIP[kImaging].equals(1));
    EXPECT_EQ(g.W31MZ[kImaging], 0);
    h.frame();
    EXPECT_TRUE(shows("J95imgtool1", 0, 4, 39));
}

// A press on the unseen maximise box of a splash maximises the window; when
// the splash ends the window takes its working rectangle and is no longer
// counted maximised (else it would keep a rectangle it does not have).
TEST_F(Accessories, ASplashMaximisedBlindEndsInItsWorkingRectangle) {
    J95MCBANK(g, 30);
    h.frame();
    h.click(right(kWordPad) - 28, top(kWordPad) + 12);
    ASSERT_EQ(g.W31MX[kWordPad], 1);
    h.frames(50);
    EXPECT_TRUE(g.MULTIP[kWordPad].equals(1));
    EXPECT_EQ(g.W31MX[kWordPad], 0);
    EXPECT_EQ(rect(kWordPad), Rect::sized(33, 35, 376, 242));
}

// The Phone Dialer's buttons, ActiveMovie's tabs and its OK and Cancel are
// pictures: pressing them keeps everything as it was.
TEST_F(Accessories, PressesOnTheFacesChangeNothing) {
    open(kPhoneDialer);
    for (const int y : {104, 150, 85, 129}) {
        h.click(g.W31PX[kPhoneDialer] + 60, g.W31PY[kPhoneDialer] + y);
        EXPECT_EQ(g.JXPWactive, kPhoneDialer);
    }
    open(kActiveMovie);
    for (const int x : {30, 80, 139, 200}) {
        h.click(g.W31PX[kActiveMovie] + x, g.W31PY[kActiveMovie] + (x < 100 ? 30 : 253));
        EXPECT_EQ(g.JXPWactive, kActiveMovie);
        EXPECT_TRUE(g.MULTIP[kActiveMovie].equals(0));
    }
}

}  // namespace
}  // namespace rd::test
