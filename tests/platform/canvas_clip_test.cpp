// Clip rectangles: nested ones cut drawing to their intersection, a pop gives
// back the one before, and clear() ignores them.
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/rect.h"
#include "support/pixels.h"

namespace rd {
namespace {

using test::colour_at;
using test::count_colour;

constexpr int kW = 12, kH = 10;
constexpr int kWhite = 16777215;
constexpr int kRed = make_colour(255, 0, 0);
constexpr int kBlue = make_colour(0, 0, 255);

constexpr Rect kOuter{.x1 = 2, .y1 = 1, .x2 = 9, .y2 = 8};
constexpr Rect kInner{.x1 = 5, .y1 = 3, .x2 = 14, .y2 = 12};  // runs off the target
constexpr Rect kBoth{.x1 = 5, .y1 = 3, .x2 = 9, .y2 = 8};

// 2x2 picture of two colours, and a one-colour swatch.
void paint_two_tone(Canvas& c, int) {
    c.rect_colour(0, 0, 1, 0, kRed);
    c.rect_colour(0, 1, 1, 1, kBlue);
}
void paint_swatch(Canvas& c, int) { c.clear(kRed); }

class CanvasClip : public ::testing::Test {
protected:
    CanvasClip() {
        sprites.add({.name = "two_tone", .frames = 1, .w = 2, .h = 2, .paint = paint_two_tone});
        sprites.add({.name = "swatch", .frames = 1, .w = 4, .h = 4, .paint = paint_swatch});
    }

    // Clears the canvas and fills it all in white under whatever clips are pushed.
    const Bitmap& fill_all() {
        cv.clear(0);
        cv.set_colour(kWhite);
        cv.fill_box(0, 0, kW, kH);
        return cv.screen();
    }

    SpriteBank sprites;
    FontTable fonts;
    Canvas cv{sprites, fonts, kW, kH};
};

// White exactly on the pixels of r (cut to the target), black elsewhere.
void expect_white_on(const Bitmap& b, const Rect& r) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) ASSERT_EQ(colour_at(b, x, y), r.holds(x, y) ? kWhite : 0) << x << "," << y;
}

struct Drawing {
    const char* what;
    void (*draw)(Canvas&);
};

// clang-format off
const Drawing kDrawings[] = {
    {.what = "fill_box",          .draw = [](Canvas& c) { c.fill_box(0, 0, kW, kH); }},
    {.what = "rect_outline",      .draw = [](Canvas& c) { c.rect(3, 2, 7, 9, true); }},
    {.what = "line",              .draw = [](Canvas& c) { c.line(0, 0, kW - 1, kH - 1); }},
    {.what = "round_rect",        .draw = [](Canvas& c) { c.round_rect(1, 1, kW - 2, kH - 2, 3); }},
    {.what = "two_tone_sprite",   .draw = [](Canvas& c) { c.sprite_stretched("two_tone", 0, 0, 0, kW, kH); }},
    {.what = "one_colour_sprite", .draw = [](Canvas& c) { c.sprite_stretched("swatch", 0, 1, 1, kW, kH); }},
    {.what = "sprite_part",       .draw = [](Canvas& c) { c.sprite_part("swatch", 0, 0, 0, 4, 4, 4, 5); }},
};
// clang-format on

// Under two clips, each drawing leaves what it draws unclipped, cut to where
// both clips hold, and the rest of the target alone.
TEST_F(CanvasClip, NestedClipsCutEveryDrawingToTheirIntersection) {
    for (const Drawing& d : kDrawings) {
        cv.clear(0);
        cv.set_colour(kWhite);
        d.draw(cv);
        const Bitmap free = cv.screen();
        cv.clear(0);
        cv.push_clip(kOuter);
        cv.push_clip(kInner);
        d.draw(cv);
        cv.pop_clip();
        cv.pop_clip();
        int kept = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const int expected = kBoth.holds(x, y) ? colour_at(free, x, y) : 0;
                ASSERT_EQ(colour_at(cv.screen(), x, y), expected) << d.what << " at " << x << "," << y;
                kept += kBoth.holds(x, y) && expected != 0;
            }
        EXPECT_GT(kept, 0) << d.what << " draws inside the clips at all";
    }
}

TEST_F(CanvasClip, APopGivesBackTheClipBeforeAndTheLastPopTheWholeTarget) {
    cv.push_clip(kOuter);
    cv.push_clip(kInner);
    expect_white_on(fill_all(), kBoth);
    cv.pop_clip();
    expect_white_on(fill_all(), kOuter);
    cv.pop_clip();
    expect_white_on(fill_all(), Rect{0, 0, kW, kH});
}

TEST_F(CanvasClip, AClipOffTheTargetDrawsNothing) {
    cv.push_clip(Rect{.x1 = kW, .y1 = 0, .x2 = kW + 5, .y2 = kH});
    EXPECT_EQ(count_colour(fill_all(), kWhite), 0);
    cv.pop_clip();
}

TEST_F(CanvasClip, ClearFillsTheWholeTargetWhileAClipIsPushed) {
    cv.push_clip(kBoth);
    cv.clear(kBlue);
    EXPECT_EQ(count_colour(cv.screen(), kBlue), kW * kH);
    cv.pop_clip();
}

// A window's clip, pushed in screen places, does not cut what is drawn on a
// surface (whose places are its own), and holds again on the screen after.
TEST_F(CanvasClip, TheScreensClipsLeaveASurfaceAloneAndComeBackWithTheScreen) {
    const int sheet = cv.surface_create(kW, kH);
    cv.push_clip(kOuter);
    ASSERT_TRUE(cv.set_target(sheet));
    cv.clear(0);
    cv.set_colour(kWhite);
    cv.fill_box(0, 0, kW, kH);
    cv.reset_target();
    EXPECT_EQ(cv.surface_getpixel(sheet, 0, 0), kWhite);
    EXPECT_EQ(cv.surface_getpixel(sheet, kW - 1, kH - 1), kWhite);
    expect_white_on(fill_all(), kOuter);
    cv.pop_clip();
}

}  // namespace
}  // namespace rd
