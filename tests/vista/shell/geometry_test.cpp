// The Vista reset's default rectangles: every window marked shown yet none
// drawn, the full-screen windows past every edge, and a moved window back on
// its default only after the next reset.
#include "vista/shell/geometry.h"

#include <string>

#include "vista/shell/descriptor.h"
#include "vista/shell/lifecycle.h"
#include "vista/shell/vista_reset.h"

namespace rd::test {
namespace {

using VistaGeometry = VistaReset;
using Box = std::vector<int>;

TEST_F(VistaGeometry, AfterTheResetEveryWindowIsMarkedShownButNoneIsListed) {
    for (int w = 0; w <= kLastWindowVista; ++w) {
        EXPECT_EQ(g.W31MZ[w], 0) << w;
        EXPECT_EQ(g.W31MX[w], 0) << w;
    }
    EXPECT_EQ(g.W31MZ[kLastWindowVista + 1], 1);  // past Vista's windows the reset's own value
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(slots().empty());
    EXPECT_EQ(g.JXPWactive, -1);
    EXPECT_TRUE(g.MULTIP[kRunBoxVista].equals(std::string()));
}

TEST_F(VistaGeometry, DefaultRectangles) {
    struct Case { int w; Box box; };
    // clang-format off
    const Case cases[] = {
        {0,  {0,   0,   480, 342}},
        {2,  {0,   0,   480, 342}},
        {9,  {0,   0,   480, 342}},
        {33, {0,   0,   480, 342}},
        {58, {0,   0,   480, 342}},
        {3,  {0,   0,   322, 167}},
        {4,  {0,   0,   270, 294}},
        {5,  {-4,  -20, 500, 400}},
        {34, {-4,  -20, 500, 400}},
        {6,  {0,   211, 269, 127}},
        {7,  {33,  44,  199, 194}},
        {8,  {33,  44,  378, 275}},
        {46, {210, 6,   270, 336}},
        {47, {0,   0,   480, 342}},
        {48, {0,   0,   263, 335}},
        {49, {0,   0,   360, 256}},
        {51, {0,   0,   355, 330}},
        {52, {0,   0,   445, 306}},
        {53, {0,   0,   445, 342}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(rect(c.w), c.box) << c.w;
    EXPECT_EQ(g.W31PX[kDiskPropertiesVista] + g.W31SX[kDiskPropertiesVista], 480);  // against the right edge
    EXPECT_EQ(g.W31PY[kRunBoxVista] + g.W31SY[kRunBoxVista], 338);
}

TEST_F(VistaGeometry, AMovedWindowKeepsItsPlaceUntilTheNextReset) {
    JVIPROGOPENER(g, kCalculatorVista);
    g.W31PX[kCalculatorVista] = 120;
    JVIPROGCLOSER(g, kCalculatorVista, kClose);
    JVIPROGOPENER(g, kCalculatorVista);
    EXPECT_EQ(g.W31PX[kCalculatorVista], 120);
    resetvar(g, 0);
    EXPECT_EQ(rect(kCalculatorVista), (Box{33, 44, 199, 194}));
    EXPECT_TRUE(listed().empty());
}

}  // namespace
}  // namespace rd::test
