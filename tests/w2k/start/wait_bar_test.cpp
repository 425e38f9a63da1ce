// The wait box's running bar: where its two blocks stand from frame to frame,
// and the shared surface it draws in, whoever used it last.
#include "w2k/start/wait_bar.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/reset.h"
#include "support/pixels.h"

namespace rd::test {
namespace {

constexpr int kBlockMiddle = 50;  // the block's lightest column
constexpr int kLight = make_colour(166, 202, 240);

// Where the lightest column of a block shows in the surface, -1 for none.
int lightest_column(Game& g) {
    for (int x = 0; x < 411; ++x)
        if (g.cv.surface_getpixel(g.windowsurface, x, 2) == kLight) return x;
    return -1;
}

TEST(WaitBar2000, TheBlockGlidesRightAndItsSecondCopyEntersFromTheLeft) {
    Game g(1);
    g.cv.resize_screen(800, 600);
    struct Case {
        int before;       // multipurposes before the draw
        int after;         // multipurposes after
        int lightest;      // the lightest column that shows
    };
    // clang-format off
    const Case cases[] = {
        {0,   8,   8 + kBlockMiddle},
        {200, 208, 208 + kBlockMiddle},
        {400, 408, 408 - 411 + kBlockMiddle}, // the first block's middle lies past the strip
        {408, 0,   416 - 411 + kBlockMiddle}, // the second copy at 5
        {0,   8,   8 + kBlockMiddle},         // and on: 8, the second at -403
    };
    // clang-format on
    for (const Case& c : cases) {
        g.multipurposes = c.before;
        wait_box_bar(g, 195, 322);
        EXPECT_EQ(g.multipurposes, c.after) << c.before;
        EXPECT_EQ(lightest_column(g), c.lightest) << c.before;
    }
}

TEST(WaitBar2000, TheSurfaceIsMadeAnewAfterAResetAndResizedAfterAnotherUser) {
    Game g(1);
    g.cv.resize_screen(800, 600);
    resetvar(g, 0);
    ASSERT_EQ(g.windowsurface, 0);
    wait_box_bar(g, 195, 322);
    const int made = g.windowsurface;
    ASSERT_TRUE(g.cv.surface_exists(made));
    EXPECT_EQ(g.cv.surface_bitmap(made)->width(), 411);
    EXPECT_EQ(g.cv.surface_bitmap(made)->height(), 5);
    // Another painter's size is put right; the same surface serves.
    g.cv.surface_resize(made, 40, 40);
    wait_box_bar(g, 195, 322);
    EXPECT_EQ(g.windowsurface, made);
    EXPECT_EQ(g.cv.surface_bitmap(made)->width(), 411);
    EXPECT_EQ(g.cv.surface_bitmap(made)->height(), 5);
    // A reset frees it; the next draw makes another.
    resetvar(g, 0);
    EXPECT_FALSE(g.cv.surface_exists(made));
    wait_box_bar(g, 195, 322);
    EXPECT_TRUE(g.cv.surface_exists(g.windowsurface));
    // The reset put the block back at the start; the bar lands on the screen where it was asked.
    EXPECT_EQ(colour_at(g.cv.screen(), 195 + 8 + kBlockMiddle, 324), kLight);
}

}  // namespace
}  // namespace rd::test
