// The setup's progress fill by frame and duration, and the bar as drawn.
#include "w2k/setup/progress_bar.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "support/pixels.h"

namespace rd::test {
namespace {

TEST(ProgressBar2000, TheFillGrowsByWholePercentsAndStopsAtItsTrack) {
    struct Case {
        int n, total, width;
    };
    // clang-format off
    const Case cases[] = {
        {0,    900,  0},
        {1,    900,  0},     // 0.11 %
        {5,    900,  4},     // 0.56 % rounds up to 1 %: 4.06 px
        {450,  900,  203},   // half: 50 % at 4.06 px
        {900,  900,  406},
        {901,  900,  406},   // the draw after the last frame
        {4,    800,  4},     // 0.5 %: the tie rounds away from zero
        {12,   800,  8},     // 1.5 % to 2 %: 8.12 px
        {400,  800,  203},
        {801,  800,  406},
        {150,  150,  406},
        {151,  150,  406},   // 100.67 % would run 4 px past the track
        {149,  150,  402},   // 99.33 % to 99 %: 401.94 px
        {1501, 1500, 406},
        {-3,   150,  0},
        {5,    0,    406},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(progress_fill_width(c.n, c.total), c.width) << c.n << " of " << c.total;
}

TEST(ProgressBar2000, TheFillLiesInsideTheTrack) {
    Game g(1);
    g.cv.resize_screen(500, 60);
    constexpr int kBackdrop = 3840;
    const Bitmap* fill_picture = g.sprites.frame("J2000bar1", 1, g.fonts);
    ASSERT_NE(fill_picture, nullptr);
    const int fill = colour_at(*fill_picture, 0, 0);
    struct Case {
        int n, width;
    };
    for (const Case& c : {Case{0, 0}, Case{75, 203}, Case{151, 406}}) {
        g.cv.clear(kBackdrop);
        setup_progress_bar(g, 20, 10, c.n, 150);
        const PixelBox drawn = box_of_pixels_unlike(g.cv.screen(), kBackdrop);
        EXPECT_EQ(drawn.x1, 20) << c.n;
        EXPECT_EQ(drawn.x2, 20 + 409) << c.n;
        EXPECT_EQ(drawn.y2, 10 + 17) << c.n;
        // The fill runs from two pixels inside the track, 14 high.
        EXPECT_EQ(count_colour_in(g.cv.screen(), fill, 0, 0, 499, 59), c.width * 14) << c.n;
        if (c.width > 0) {
            EXPECT_EQ(colour_at(g.cv.screen(), 22, 12), fill) << c.n;
            EXPECT_EQ(colour_at(g.cv.screen(), 22 + c.width - 1, 25), fill) << c.n;
        }
    }
}

}  // namespace
}  // namespace rd::test
