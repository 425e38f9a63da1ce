// The XP reset's default rectangles and presets, and that a dragged window
// gets its default back only from the next reset.
#include "xp/shell/geometry.h"

#include "xp/shell/descriptor.h"
#include "core/reset.h"
#include "xp/shell/desktop_xp.h"

namespace rd::test {
namespace {

using XpGeometry = DesktopXp;

TEST_F(XpGeometry, AfterTheResetNoWindowIsShownOrListed) {
    // The bound is inclusive: kLastWindowXp is itself a window number, and 1 in W31MZ means not
    // shown.
    for (int w = 0; w <= kLastWindowXp; ++w) EXPECT_EQ(g.W31MZ[w], 1) << w;
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(slots().empty());
    EXPECT_EQ(g.JXPWactive, -1);
    EXPECT_TRUE(g.MULTIP[kAboutBoxXp].equals(2));
    EXPECT_TRUE(g.MULTIP[kRunBoxXp].equals(std::string()));
    EXPECT_TRUE(g.MULTIP[kMessengerXp].equals(std::string()));
    EXPECT_TRUE(g.MULTIP2[kMessengerXp].equals(std::string()));
}

// A sample of the windows, each given as left, top, width and height; the window's number is
// printed with a failure because the loop runs on after one.
TEST_F(XpGeometry, DefaultRectangles) {
    struct Case { int w, x, y, sx, sy; };
    // clang-format off
    const Case cases[] = {
        {0,  4,   2,   450, 342},
        {1,  4,   2,   300, 325},
        {11, 20,  1,   443, 325},
        {18, 4,   193, 271, 141},
        {22, 0,   44,  480, 253},
        {23, 205, 0,   277, 339},
        {32, 98,  141, 291, 102},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(g.W31PX[c.w], c.x) << c.w;
        EXPECT_EQ(g.W31PY[c.w], c.y) << c.w;
        EXPECT_EQ(g.W31SX[c.w], c.sx) << c.w;
        EXPECT_EQ(g.W31SY[c.w], c.sy) << c.w;
    }
}

TEST_F(XpGeometry, ADraggedWindowReopensWhereItWasUntilTheNextReset) {
    open(9);
    // Writing the left edge stands in for a drag: closing and opening again must keep 120, since
    // neither goes back to the default.
    g.W31PX[9] = 120;
    JXPPROGCLOSER(g, 9, kClose);
    open(9);
    EXPECT_EQ(g.W31PX[9], 120);
    // Window 9 is still open here, so the reset has two things to undo: the edge returns from 120
    // to 33, and the window is hidden.
    resetvar(g, 0);
    EXPECT_EQ(g.W31PX[9], 33);
    EXPECT_EQ(g.W31MZ[9], 1);
}

}  // namespace
}  // namespace rd::test
