// The server's default geometry: every window's rectangle, all shown, and the
// Remote Desktop name and message box variant as the edition starts.
#include "server/geometry.h"

#include <gtest/gtest.h>

#include "core/game.h"

namespace rd {
namespace {

struct Box {
    int x, y, w, h;
};

// clang-format off
constexpr Box kBoxes[] = {
    {13, 75, 774, 451}, {7, 0, 786, 552}, {218, 118, 365, 365}, {190, 183, 420, 234}, {-1, -1, 802, 560},
    {-1, -1, 802, 560}, {196, 173, 406, 246}, {152, 226, 496, 137}, {7, 2, 786, 551},
};
// clang-format on

TEST(ServerGeometry, EveryWindowShownOnItsRectangle) {
    Game g;
    for (int w = 0; w <= 8; ++w) g.W31MZ[w] = 1;
    g.W31MZ[9] = 1;
    g.MULTIP[6].set("old name");
    g.MULTIP[7].set(1.0);
    J19PROGRAMS(g);
    for (int w = 0; w <= 8; ++w) {
        SCOPED_TRACE(w);
        const Box& b = kBoxes[w];
        EXPECT_EQ(g.W31PX[w], b.x);
        EXPECT_EQ(g.W31PY[w], b.y);
        EXPECT_EQ(g.W31SX[w], b.w);
        EXPECT_EQ(g.W31SY[w], b.h);
        EXPECT_EQ(g.W31MZ[w], 0);
    }
    EXPECT_EQ(g.W31MZ[9], 1);  // no tenth window
    EXPECT_TRUE(g.MULTIP[6].equals(""));
    EXPECT_TRUE(g.MULTIP[7].equals(0));
}

}  // namespace
}  // namespace rd
