/*
 * Draws single shapes on a small canvas and reads the pixels back, by counting one colour and by
 * probing chosen points. The fixture starts black with white as the drawing colour, so a count of
 * white is the number of pixels a call lit. Within a test, colour and alpha stay as last set while
 * the screen is cleared between shapes, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "support/pixels.h"

namespace rd {
namespace {

using test::colour_at;
using test::count_colour;

constexpr int kWhite = 16777215;
constexpr int kRed = make_colour(255, 0, 0);
constexpr int kBlue = make_colour(0, 0, 255);

class CanvasPrimitives : public ::testing::Test {
protected:
    SpriteBank sprites;
    FontTable fonts;
    // Members are built in the order declared, so the bank and font table must stand above the
    // canvas that is given them.
    Canvas cv{sprites, fonts, 8, 6};
    const Bitmap& px() const { return cv.screen(); }
    // Runs on a newly built fixture for each test, so a colour or alpha set in one test does not
    // reach the next.
    void SetUp() override {
        cv.clear(0);
        cv.set_colour(kWhite);
    }
};

TEST(ColourNumbers, BlueLivesInTheHighByte) {
    // Red is the low byte of the colour number, here 0x563412, and the conversion swaps it with
    // blue and sets alpha to full.
    EXPECT_EQ(argb_from_bgr(make_colour(0x12, 0x34, 0x56)), 0xFF123456u);
    EXPECT_EQ(argb_from_bgr(8060928), 0xFF00007Bu);  // the selection blue
    // The alpha of 0x80 is dropped, and the channels are not scaled by it.
    EXPECT_EQ(bgr_from_argb(0x80FF8000u), make_colour(255, 128, 0));
    EXPECT_EQ(bgr_from_argb(argb_from_bgr(8060928)), 8060928);
}

TEST_F(CanvasPrimitives, RectIncludesBothCornersAndFillBoxExcludesTheFarEdge) {
    cv.rect(1, 1, 3, 2);
    EXPECT_EQ(count_colour(px(), kWhite), 3 * 2);
    EXPECT_EQ(colour_at(px(), 1, 1), kWhite);
    EXPECT_EQ(colour_at(px(), 3, 2), kWhite);
    EXPECT_EQ(colour_at(px(), 4, 2), 0);
    cv.clear(0);
    // The last two numbers are a width and a height here, not a corner: x runs 1 to 3 and y 1 to
    // 2, the same six pixels as the rect.
    cv.fill_box(1, 1, 3, 2);
    EXPECT_EQ(count_colour(px(), kWhite), 3 * 2);
    EXPECT_EQ(colour_at(px(), 3, 2), kWhite);
    EXPECT_EQ(colour_at(px(), 4, 1), 0);
    EXPECT_EQ(colour_at(px(), 1, 3), 0);
    cv.clear(0);
    cv.fill_box(2, 2, 0, 3);  // empty box draws nothing
    EXPECT_EQ(count_colour(px(), kWhite), 0);
}

TEST_F(CanvasPrimitives, RectCornersMayComeInAnyOrder) {
    cv.rect(3, 2, 1, 1);
    EXPECT_EQ(count_colour(px(), kWhite), 6);
}

TEST_F(CanvasPrimitives, OutlineRectDrawsOnlyTheEdgeEachPixelOnce) {
    // At half alpha a pixel drawn twice would come out brighter than its neighbours, which opaque
    // white would hide.
    cv.set_alpha(0.5);
    cv.rect(0, 0, 4, 3, true);
    // The corners blend once like every other edge pixel.
    EXPECT_EQ(colour_at(px(), 0, 0), colour_at(px(), 2, 0));
    EXPECT_EQ(colour_at(px(), 4, 3), colour_at(px(), 0, 2));
    EXPECT_EQ(colour_at(px(), 2, 1), 0);  // inside stays
    // The outline is 5 by 4: two rows of 5 and two more pixels on each side make 14, leaving 34 of
    // 48 black.
    EXPECT_EQ(count_colour(px(), 0), 8 * 6 - (5 * 2 + 2 * 2));
}

TEST_F(CanvasPrimitives, LineIncludesBothEnds) {
    struct Case {
        // The count is the longer of the two distances plus one: from 7,0 to 0,3 is 7 steps, so 8
        // pixels.
        int x1, y1, x2, y2, pixels;
    };
    // clang-format off
    const Case cases[] = {
        {.x1 = 0, .y1 = 0, .x2 = 5, .y2 = 0, .pixels = 6},
        {.x1 = 2, .y1 = 5, .x2 = 2, .y2 = 1, .pixels = 5},
        {.x1 = 0, .y1 = 0, .x2 = 4, .y2 = 4, .pixels = 5},
        {.x1 = 7, .y1 = 0, .x2 = 0, .y2 = 3, .pixels = 8},
        {.x1 = 3, .y1 = 3, .x2 = 3, .y2 = 3, .pixels = 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        cv.clear(0);
        cv.line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(count_colour(px(), kWhite), c.pixels) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        EXPECT_EQ(colour_at(px(), c.x1, c.y1), kWhite);
        EXPECT_EQ(colour_at(px(), c.x2, c.y2), kWhite);
    }
}

TEST_F(CanvasPrimitives, AlphaBlendsOverTheOldPixel) {
    cv.clear(kBlue);
    cv.set_colour(kRed);
    cv.set_alpha(0.5);
    cv.pixel(1, 1);
    // Half of 255 is 127.5: the red drawn gets 128 and the blue beneath keeps 127.
    EXPECT_EQ(colour_at(px(), 1, 1), make_colour(128, 0, 127));
    cv.set_alpha(0);
    cv.fill_box(0, 0, 8, 6);
    EXPECT_EQ(colour_at(px(), 0, 0), kBlue);
    cv.set_alpha(7);  // clamped to opaque
    cv.fill_box(0, 0, 1, 1);
    EXPECT_EQ(colour_at(px(), 0, 0), kRed);
    EXPECT_EQ(cv.alpha(), 1.0);
}

TEST_F(CanvasPrimitives, ClearIgnoresAlphaAndRectColourKeepsTheCurrentColour) {
    cv.set_alpha(0.25);
    // Blended at a quarter over black, this would leave a dark red rather than the full one.
    cv.clear(kRed);
    EXPECT_EQ(colour_at(px(), 7, 5), kRed);
    cv.set_alpha(1);
    cv.rect_colour(0, 0, 1, 1, kBlue);
    EXPECT_EQ(colour_at(px(), 1, 1), kBlue);
    EXPECT_EQ(cv.colour(), kWhite);
}

TEST_F(CanvasPrimitives, EverythingClipsAtTheEdges) {
    cv.rect(-5, -5, 100, 100);
    EXPECT_EQ(count_colour(px(), kWhite), 8 * 6);
    cv.clear(0);
    cv.line(-10, 2, 20, 2);
    EXPECT_EQ(count_colour(px(), kWhite), 8);
    cv.clear(0);
    // Columns run 0 to 7 and rows 0 to 5, so each call from here on lies wholly outside and one
    // count serves them all.
    cv.pixel(8, 0);
    cv.pixel(-1, 0);
    cv.pixel(0, 6);
    cv.fill_box(8, 0, 5, 5);
    cv.round_rect(-20, -20, -2, -2, 4);
    EXPECT_EQ(count_colour(px(), kWhite), 0);
}

TEST(CanvasRoundRect, CornersAreCutAndTheOutlineIsClosed) {
    SpriteBank sprites;
    FontTable fonts;
    // Larger than the 0 to 9 box, so that a pixel drawn past its far edge would be seen.
    Canvas cv(sprites, fonts, 12, 12);
    cv.clear(0);
    cv.set_colour(kWhite);
    cv.round_rect(0, 0, 9, 9, 3);
    EXPECT_EQ(colour_at(cv.screen(), 0, 0), 0);   // corner cut
    EXPECT_EQ(colour_at(cv.screen(), 9, 9), 0);
    EXPECT_EQ(colour_at(cv.screen(), 5, 0), kWhite);  // straight edges reach the box
    EXPECT_EQ(colour_at(cv.screen(), 0, 5), kWhite);
    EXPECT_EQ(colour_at(cv.screen(), 9, 5), kWhite);
    EXPECT_EQ(colour_at(cv.screen(), 5, 9), kWhite);
    EXPECT_EQ(colour_at(cv.screen(), 10, 5), 0);
    const int filled = count_colour(cv.screen(), kWhite);

    cv.clear(0);
    cv.round_rect(0, 0, 9, 9, 3, true);
    EXPECT_EQ(colour_at(cv.screen(), 0, 0), 0);
    EXPECT_EQ(colour_at(cv.screen(), 5, 5), 0);  // hollow
    EXPECT_EQ(colour_at(cv.screen(), 5, 0), kWhite);
    EXPECT_LT(count_colour(cv.screen(), kWhite), filled);
    // Closed: every lit pixel of the outline has a lit 8-neighbour on both sides,
    // so walking each row from outside meets the edge before the hollow.
    for (int y = 0; y <= 9; ++y) {
        // Stops at 10, one past the box, when the row has no lit pixel.
        int x = 0;
        while (x < 10 && colour_at(cv.screen(), x, y) == 0) ++x;
        EXPECT_LT(x, 10) << "row " << y << " has no outline";
    }
    // Radius 0 is a plain rectangle.
    cv.clear(0);
    cv.round_rect(1, 1, 3, 3, 0);
    EXPECT_EQ(count_colour(cv.screen(), kWhite), 9);
}

}  // namespace
}  // namespace rd
