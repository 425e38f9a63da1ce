#include "app/viewport.h"

#include <gtest/gtest.h>

namespace rd {
namespace {

TEST(Viewport, ScalesByWholeMultiplesAndCentres) {
    struct Case {
        int ow, oh, lw, lh;
        Viewport want;
    };
    const Case cases[] = {
        {960, 720, 480, 360, {0, 0, 960, 720}},
        {1000, 800, 480, 360, {20, 40, 960, 720}},   // 2x with bars
        {1920, 1080, 480, 360, {240, 0, 1440, 1080}},
        {960, 840, 480, 420, {0, 0, 960, 840}},      // the window as it opens, at twice the view
        {1920, 1080, 800, 600, {560, 240, 800, 600}},  // only 1x fits whole
        {400, 300, 800, 600, {0, 0, 400, 300}},      // smaller than the game
        {400, 600, 800, 600, {0, 150, 400, 300}},
        {0, 600, 800, 600, {0, 0, 0, 0}},
        {960, 840, 800, 700, {80, 70, 800, 700}},     // the 800x600 screen's view in the window as it opens
        {1920, 1440, 800, 700, {160, 20, 1600, 1400}},  // 2x of it
    };
    for (const auto& c : cases) {
        const Viewport v = fit_viewport(c.ow, c.oh, c.lw, c.lh);
        EXPECT_EQ(v.x, c.want.x) << c.ow << "x" << c.oh;
        EXPECT_EQ(v.y, c.want.y) << c.ow << "x" << c.oh;
        EXPECT_EQ(v.w, c.want.w) << c.ow << "x" << c.oh;
        EXPECT_EQ(v.h, c.want.h) << c.ow << "x" << c.oh;
    }
}

TEST(Viewport, MapsWindowPixelsToLogicalOnes) {
    const Viewport v{.x = 20, .y = 40, .w = 960, .h = 720};
    const auto p = to_logical(v, 480, 360, 21.9, 41.0);
    EXPECT_TRUE(p.inside);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    const auto q = to_logical(v, 480, 360, 20 + 959.5, 40 + 719.5);
    EXPECT_TRUE(q.inside);
    EXPECT_EQ(q.x, 479);
    EXPECT_EQ(q.y, 359);
    const auto bar = to_logical(v, 480, 360, 5, 900);  // in the bars: clamped to the edge
    EXPECT_FALSE(bar.inside);
    EXPECT_EQ(bar.x, 0);
    EXPECT_EQ(bar.y, 359);
}

}  // namespace
}  // namespace rd
