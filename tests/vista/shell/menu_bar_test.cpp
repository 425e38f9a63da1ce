// The Vista menu-bar labels on a bare screen: only the six program windows
// with a menu bar draw one, the strip follows the window's rectangle, and
// each title starts 9 pixels after the measured width of the one before.
#include "vista/shell/menu_bar.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "support/harness.h"
#include "support/pixels.h"

namespace rd::test {
namespace {

constexpr int kBackground = 0x00FF00;
constexpr int kInk = 0;

struct VistaMenuBar : ::testing::Test {
    Harness h;
    Game& g = h.g;

    const Bitmap& draw(int w, int x, int y, int sx, int sy) {
        g.W31PX[w] = x, g.W31PY[w] = y, g.W31SX[w] = sx, g.W31SY[w] = sy;
        g.window = w;
        g.cv.clear(kBackground);
        JVIWM(g);
        return g.cv.screen();
    }
};

TEST_F(VistaMenuBar, WindowsWithoutAMenuBarDrawNothing) {
    for (int w : {0, 1, 3, 4, 6, 8, 9, 46, 50, 51, 54, 55, 58}) {
        const PixelBox drawn = box_of_pixels_unlike(draw(w, 20, 30, 300, 200), kBackground);
        EXPECT_TRUE(drawn.empty()) << w;
    }
}

TEST_F(VistaMenuBar, TheStripFollowsTheWindowsRectangle) {
    struct Case { int x, y, sx; };
    for (const Case& c : {Case{20, 30, 300}, Case{-5, -3, 488}, Case{100, 120, 200}}) {
        const PixelBox drawn = box_of_pixels_unlike(draw(53, c.x, c.y, c.sx, 342), kBackground);
        EXPECT_EQ(drawn.x1, std::max(c.x + 3, 0)) << c.x;
        EXPECT_EQ(drawn.x2, std::min(c.x + c.sx - 5, 479)) << c.x;
        EXPECT_EQ(drawn.y1, std::max(c.y + 22, 0)) << c.x;
        EXPECT_EQ(drawn.y2, c.y + 39) << c.x;
    }
}

TEST_F(VistaMenuBar, EachTitleFollowsTheMeasuredWidthOfTheOneBefore) {
    const Bitmap& b = draw(49, 20, 30, 360, 256);  // File, Edit, Format, View, Help
    g.cv.set_font("sans7");
    const int edit_x = 20 + 10 + g.cv.text_width("File") + 9;
    const int format_x = edit_x + g.cv.text_width("Edit") + 9;
    const int label_y1 = 30 + 27, label_y2 = 30 + 37;
    EXPECT_GT(count_colour_in(b, kInk, 20 + 10, label_y1, 20 + 14, label_y2), 0);
    EXPECT_EQ(count_colour_in(b, kInk, 20, label_y1, 20 + 9, label_y2), 0);
    for (int x : {edit_x, format_x}) {
        EXPECT_EQ(count_colour_in(b, kInk, x - 5, label_y1, x - 1, label_y2), 0) << x;
        EXPECT_GT(count_colour_in(b, kInk, x, label_y1, x + 4, label_y2), 0) << x;
    }
}

}  // namespace
}  // namespace rd::test
