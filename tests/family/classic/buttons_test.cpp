/*
 * Draws the same button enabled and disabled, each on a cleared screen, and compares the pixel row
 * just inside the top edge.
 */
#include "family/classic/buttons.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/game.h"
#include "look/scheme95.h"
#include "support/pixels.h"

namespace rd {
namespace {

using test::colour_at;

constexpr int kX = 10, kY = 10, kW = 75, kH = 23;
constexpr int kBackdrop = 8421376;

struct ClassicButtons : ::testing::Test {
    Game g{1};
    void SetUp() override { g.cv.resize_screen(100, 50); }
    int colour(int x, int y) const { return colour_at(g.cv.screen(), x, y); }
};

TEST_F(ClassicButtons, TheTwoThousandButtonKeepsItsBevelGreyed) {
    auto bevel_of = [&](int enabled) {
        g.cv.clear(kBackdrop);
        J2KBT(g, kX, kY, enabled, kW, kH, "", 0);
        std::vector<int> edge;
        for (int i = 0; i < kW; ++i) edge.push_back(colour(kX + i, kY + 1));
        return edge;
    };
    EXPECT_EQ(bevel_of(1), bevel_of(0));
    // C++ leaves the order of the two calls above open, so either drawing may be on screen; pixel
    // (11, 11) lies in both compared rows.
    EXPECT_EQ(colour(kX + 1, kY + 1), look95::kLook95.roles.light);  // the 2000 look's inner light
}

}  // namespace
}  // namespace rd
