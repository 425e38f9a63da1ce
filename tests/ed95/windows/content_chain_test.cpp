// The content chain hands every window number to its branch, and numbers that
// no link knows get nothing drawn.
#include "ed95/windows/content.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "core/reset.h"
#include "support/pixels.h"

namespace rd {
namespace {

constexpr int kBackdrop = 255;  // red: no window part is drawn in it

struct ContentChain : ::testing::Test {
    Game g{1};
    void SetUp() override {
        g.ops = 4;
        resetvar(g, 0);
    }
    // Whether drawing window w's client area changes any pixel.
    bool draws(int w) {
        g.cv.clear(kBackdrop);
        g.W31PX[w] = 40, g.W31PY[w] = 30, g.W31SX[w] = 300, g.W31SY[w] = 250;
        g.window = w;
        J95CON(g, w);
        return !test::box_of_pixels_unlike(g.cv.screen(), kBackdrop).empty();
    }
};

TEST_F(ContentChain, EveryWindowOfTheEditionHasABranchAndOtherNumbersDrawNothing) {
    for (int w = 0; w <= 80; ++w) {
        SCOPED_TRACE("window " + std::to_string(w));
        // 38 and 40 are numbers no window of the edition uses.
        const bool known = w <= 64 && w != 38 && w != 40;
        EXPECT_EQ(draws(w), known);
    }
}

TEST_F(ContentChain, TheWindowBeingDrawnDecidesNotTheNumberPassed) {
    g.cv.clear(kBackdrop);
    g.window = 70;
    J95CON(g, 2);
    EXPECT_TRUE(test::box_of_pixels_unlike(g.cv.screen(), kBackdrop).empty());
}

}  // namespace
}  // namespace rd
