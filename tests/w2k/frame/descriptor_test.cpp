// The 2000 descriptor table by window, setup step and variant, and the
// default rectangles the edition starts with.
#include "w2k/frame/descriptor.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "w2k/frame/geometry.h"

namespace rd {
namespace {

constexpr const char* kKept = "(kept)";  // the title of the window described before
constexpr const char* kSetup = "Windows 2000 Professional Setup";
constexpr const char* kWizard = "Network Identification Wizard";
constexpr const char* kWait = "Please wait...";

TEST(Descriptor2000, TitleAndCloseBoxByWindowStepAndVariant) {
    struct Case {
        int w;
        double step;     // global._fileloader
        double variant;  // MULTIP[1]
        const char* title;
        int close;
    };
    // clang-format off
    const Case cases[] = {
        {kSetupWindow2000,   0,   0,   kSetup,  -1},
        {kSetupWindow2000,   2,   0,   kSetup,  -1},
        {kSetupWindow2000,   2.5, 0,   kSetup,  0},
        {kSetupWindow2000,   3,   0,   kSetup,  0},
        {kSetupWindow2000,   16,  0,   kSetup,  0},
        {kSmallBox2000,      7,   0,   "Error", 1},
        {kSmallBox2000,      7,   1,   kWait,   -1},
        {kSmallBox2000,      7,   2,   kWait,   -1},
        // A variant without a row keeps the title and shows its close box.
        {kSmallBox2000,      7,   3,   kKept,   1},
        {kSmallBox2000,      7,   1.5, kKept,   1},
        {kSmallBox2000,      7,   -1,  kKept,   1},
        {kNetworkWizard2000, 2,   0,   kWizard, -1},
        {kNetworkWizard2000, 1,   0,   kWizard, 0},
        {kNetworkWizard2000, 3,   0,   kWizard, 0},
        {kNetworkWizard2000, 4,   0,   kWizard, 0},
        {3,                  0,   0,   kKept,   1},
    };
    // clang-format on
    for (const Case& c : cases) {
        Game g(1);
        g.XPWNAME = kKept;
        g.XPICOP = 5, g.XPBUTTONMIN = 1, g.XPBUTTONMAX = 1, g.XPBUTTONHELP = 1, g.XPTOBAR = 1;
        g.global._fileloader = c.step;
        g.MULTIP[kSmallBox2000].set(c.variant);
        J2KWEXT(g, c.w);
        const std::string what = std::to_string(c.w) + " at " + std::to_string(c.step) + "/" + std::to_string(c.variant);
        EXPECT_EQ(g.XPWNAME, c.title) << what;
        EXPECT_EQ(g.XPBUTTONCLOSE, c.close) << what;
        // No 2000 window has an icon, another caption button or a taskbar slot.
        EXPECT_EQ(g.XPICOP, -1) << what;
        EXPECT_EQ(g.XPBUTTONMIN + g.XPBUTTONMAX + g.XPBUTTONHELP + g.XPTOBAR, 0) << what;
        EXPECT_EQ(g.W31BTC[c.w], c.close) << what;
        EXPECT_EQ(g.W31BTMI[c.w] + g.W31BTMA[c.w] + g.W31BTAY[c.w], 0) << what;
    }
}

TEST(Geometry2000, TheThreeWindowsOpenOnTheirRectanglesAndNothingElseIsWritten) {
    Game g(1);
    g.W31MZ[3] = 1, g.W31PX[3] = 9;
    for (int w = 0; w < 3; ++w) g.W31MZ[w] = 1;
    J2KPROGRAMS(g);
    struct Box {
        int w, x, y, sx, sy;
    };
    for (const Box& b : {Box{kSetupWindow2000, 224, 228, 352, 143}, Box{kSmallBox2000, 191, 228, 418, 144},
                         Box{kNetworkWizard2000, 148, 107, 504, 386}}) {
        EXPECT_EQ(g.W31PX[b.w], b.x) << b.w;
        EXPECT_EQ(g.W31PY[b.w], b.y) << b.w;
        EXPECT_EQ(g.W31SX[b.w], b.sx) << b.w;
        EXPECT_EQ(g.W31SY[b.w], b.sy) << b.w;
        EXPECT_EQ(g.W31MZ[b.w], 0) << b.w;
        // Centred on the 800 x 600 screen but for the setup window's first size.
        if (b.w != kSetupWindow2000) {
            EXPECT_EQ(2 * b.x + b.sx, 800) << b.w;
        }
    }
    EXPECT_EQ(g.W31MZ[3], 1);
    EXPECT_EQ(g.W31PX[3], 9);
}

}  // namespace
}  // namespace rd
