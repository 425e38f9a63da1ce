/*
 * Draws sprites and surfaces on a 10 by 10 canvas and reads pixels back to pin down placement,
 * blending, scaling, rotation, clipping and surface ids. Small painter functions supply pictures
 * whose pixels differ in colour, so a shifted, mirrored or turned draw shows up in a single
 * lookup. The fixture registers them in a bank that the canvas searches by name, and each test
 * starts on a black screen. Tests that count pixels after a second draw clear the screen first,
 * since the earlier pixels would be counted too.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/services.h"

#include "platform/canvas.h"
#include "support/pixels.h"

namespace rd {
namespace {

using test::box_of_pixels_unlike;
using test::colour_at;
using test::count_colour;

constexpr int kWhite = 16777215;
constexpr int kRed = make_colour(255, 0, 0);
constexpr int kGreen = make_colour(0, 255, 0);
constexpr int kBlue = make_colour(0, 0, 255);
constexpr int kGrey = make_colour(128, 128, 128);

// 2x2 picture: red, green / blue, white. Frame 1 is all grey.
void paint_quad(Canvas& c, int frame) {
    // One flat colour keeps frame 1 distinct from frame 0, which has no grey pixel, so reading
    // pixel (0, 0) is enough to tell which frame was drawn.
    if (frame == 1) {
        c.clear(kGrey);
        return;
    }
    // Both corners are inclusive, so equal corners paint exactly one pixel.
    c.rect_colour(0, 0, 0, 0, kRed);
    c.rect_colour(1, 0, 1, 0, kGreen);
    c.rect_colour(0, 1, 0, 1, kBlue);
    c.rect_colour(1, 1, 1, 1, kWhite);
}

// 3x1 bar, left pixel red, the rest white, origin on its left pixel.
void paint_bar(Canvas& c, int) {
    // The white goes down first; painted after the red pixel it would cover it.
    c.set_colour(kWhite);
    c.fill_box(0, 0, 3, 1);
    c.rect_colour(0, 0, 0, 0, kRed);
}

// 2x1: an opaque white pixel beside a half-transparent one.
void paint_half(Canvas& c, int) {
    c.rect_colour(0, 0, 0, 0, kWhite);
    // Alpha drops after the first pixel, so just the second is stored half clear: 0.5 of 255 is
    // 127.5, kept as 128.
    c.set_alpha(0.5);
    c.rect_colour(1, 0, 1, 0, kWhite);
}

void paint_swatch(Canvas& c, int) { c.clear(kRed); }

class CanvasSprites : public ::testing::Test {
protected:
    SpriteBank sprites;
    FontTable fonts;
    // Members are built in the order they are declared, so the canvas has to stay below the bank
    // and the font table it is given. It sees the sprites added later in SetUp because it works on
    // this bank itself.
    Canvas cv{sprites, fonts, 10, 10};
    const Bitmap& px() const { return cv.screen(); }
    void SetUp() override {
        sprites.add({.name = "quad", .frames = 2, .w = 2, .h = 2, .xorig = 0, .yorig = 0, .paint = paint_quad});
        // Same painter as "quad" with the origin moved to (1, 1), so any difference between the
        // two when drawn comes from the origin alone.
        sprites.add({.name = "quad_mid", .frames = 1, .w = 2, .h = 2, .xorig = 1, .yorig = 1, .paint = paint_quad});
        sprites.add({.name = "bar", .frames = 1, .w = 3, .h = 1, .xorig = 0, .yorig = 0, .paint = paint_bar});
        sprites.add({.name = "swatch", .frames = 1, .w = 1, .h = 1, .xorig = 0, .yorig = 0, .paint = paint_swatch});
        sprites.add({.name = "half", .frames = 1, .w = 2, .h = 1, .xorig = 0, .yorig = 0, .paint = paint_half});
        cv.clear(0);
    }
};

// A sprite's origin lands on the given point. "quad_mid" at (3, 4) with origin (1, 1) puts its top
// left, red, at (2, 3) and its bottom right, white, at (3, 4) itself.
TEST_F(CanvasSprites, DrawnAboutTheirOrigin) {
    cv.sprite("quad", 0, 3, 4);
    EXPECT_EQ(colour_at(px(), 3, 4), kRed);
    EXPECT_EQ(colour_at(px(), 4, 4), kGreen);
    EXPECT_EQ(colour_at(px(), 3, 5), kBlue);
    EXPECT_EQ(colour_at(px(), 4, 5), kWhite);
    cv.clear(0);
    cv.sprite("quad_mid", 0, 3, 4);
    EXPECT_EQ(colour_at(px(), 2, 3), kRed);
    EXPECT_EQ(colour_at(px(), 3, 4), kWhite);
    EXPECT_EQ(cv.sprite_width("quad"), 2);
    EXPECT_EQ(cv.sprite_frames("quad"), 2);
    EXPECT_EQ(cv.sprite_frames("nothing"), 0);
    cv.sprite("nothing", 0, 0, 0);  // unknown sprites draw nothing
}

// Frame numbers wrap into 0 to count - 1, negatives included: -4 with 3 frames gives 2, where a
// plain % would leave -1. A count of 0 gives 0 instead of dividing by zero.
TEST_F(CanvasSprites, FramesWrapBothWays) {
    EXPECT_EQ(wrap_frame(5, 2), 1);
    EXPECT_EQ(wrap_frame(-1, 2), 1);
    EXPECT_EQ(wrap_frame(-4, 3), 2);
    EXPECT_EQ(wrap_frame(3, 0), 0);
    cv.sprite("quad", 3, 0, 0);
    EXPECT_EQ(colour_at(px(), 0, 0), kGrey);
    // Frame -2 of 2 wraps to 0. The grey from the draw before is still on the screen, so red also
    // shows that the new frame covers it.
    cv.sprite("quad", -2, 0, 0);
    EXPECT_EQ(colour_at(px(), 0, 0), kRed);
    EXPECT_EQ(sprites.frame("quad", 2, fonts), sprites.frame("quad", 0, fonts));  // painted once, cached
}

// The two alphas multiply. On black, the half-clear white pixel gives 128 at full alpha and 64 at
// current alpha 0.5, while the opaque one gives 128.
TEST_F(CanvasSprites, PerPixelAlphaTimesTheCurrentAlpha) {
    cv.sprite("half", 0, 0, 0);
    EXPECT_EQ(colour_at(px(), 0, 0), kWhite);
    EXPECT_EQ(colour_at(px(), 1, 0), kGrey);
    cv.clear(0);
    cv.set_alpha(0.5);
    cv.sprite("half", 0, 0, 0);
    EXPECT_EQ(colour_at(px(), 0, 0), kGrey);
    EXPECT_EQ(colour_at(px(), 1, 0), make_colour(64, 64, 64));
    // The calls that take an alpha use it in place of the current one.
    cv.clear(0);
    // The current alpha is still 0.5 here, so a full white pixel can come just from the 1.0 passed
    // in.
    cv.sprite_ext("half", 0, 0, 0, 1, 1, 0, kWhite, 1.0);
    EXPECT_EQ(colour_at(px(), 0, 0), kWhite);
}

// Each channel is scaled by blend / 255. Green meets a 0 and turns black, blue becomes 255 * 128 /
// 255 = 128, and white takes on the blend colour itself.
TEST_F(CanvasSprites, BlendMultipliesEachChannel) {
    cv.sprite_ext("quad", 0, 0, 0, 1, 1, 0, make_colour(255, 0, 128), 1.0);
    EXPECT_EQ(colour_at(px(), 0, 0), kRed);
    EXPECT_EQ(colour_at(px(), 1, 0), 0);
    EXPECT_EQ(colour_at(px(), 0, 1), make_colour(0, 0, 128));
    EXPECT_EQ(colour_at(px(), 1, 1), make_colour(255, 0, 128));
}

TEST_F(CanvasSprites, ScaledAndMirrored) {
    // Scale 2 by 3 turns each source pixel into a block of 6. The picture covers x 2 to 5 and y 2
    // to 7, with red in x 2 to 3 and y 2 to 4, so (3, 4) is the last red pixel and (3, 5) the
    // first blue row.
    cv.sprite_ext("quad", 0, 2, 2, 2, 3, 0, kWhite, 1);
    EXPECT_EQ(box_of_pixels_unlike(px(), 0).x1, 2);
    EXPECT_EQ(box_of_pixels_unlike(px(), 0).x2, 5);
    EXPECT_EQ(box_of_pixels_unlike(px(), 0).y2, 7);
    EXPECT_EQ(count_colour(px(), kRed), 2 * 3);
    EXPECT_EQ(colour_at(px(), 3, 4), kRed);
    EXPECT_EQ(colour_at(px(), 3, 5), kBlue);
    EXPECT_EQ(colour_at(px(), 4, 5), kWhite);
    cv.clear(0);
    // Mirrored about the origin: the picture now lies left of x.
    cv.sprite_ext("quad", 0, 4, 0, -1, 1, 0, kWhite, 1);
    EXPECT_EQ(colour_at(px(), 3, 0), kRed);
    EXPECT_EQ(colour_at(px(), 2, 0), kGreen);
}

// Turning happens about the corner point of the origin pixel, not its centre. That is why the
// offsets are not symmetric: at 180 the bar spans x -3 to 0 and y -1 to 0 from (5, 5), filling
// pixels 2 to 4 of row 4, while at 270 it fills column 4, rows 5 to 7.
TEST_F(CanvasSprites, RotationTurnsCounterClockwiseAboutTheOrigin) {
    struct Case {
        double degrees;
        int dx, dy;  // where the bar's far end lands, from the origin
    };
    // clang-format off
    const Case cases[] = {
        {.degrees =  90, .dx =  0, .dy = -3},
        {.degrees = 180, .dx = -3, .dy = -1},
        {.degrees = 270, .dx = -1, .dy =  2},
        {.degrees = -90, .dx = -1, .dy =  2},
    };
    // clang-format on
    for (const auto& c : cases) {
        cv.clear(0);
        cv.sprite_ext("bar", 0, 5, 5, 1, 1, c.degrees, kWhite, 1);
        EXPECT_EQ(count_colour(px(), kRed), 1) << c.degrees;
        EXPECT_EQ(count_colour(px(), kWhite), 2) << c.degrees;
        // The red pixel touches the origin; the white end is three pixels out.
        const test::PixelBox b = box_of_pixels_unlike(px(), 0);
        // The far end is the low edge of the box for some angles and the high edge for others (y 2
        // at 90 degrees, y 7 at 270), so either edge may match. The pixel counts above make sure
        // that no pixel is lost or doubled by the turn.
        EXPECT_TRUE(b.x1 == 5 + c.dx || b.x2 == 5 + c.dx) << c.degrees;
        EXPECT_TRUE(b.y1 == 5 + c.dy || b.y2 == 5 + c.dy) << c.degrees;
    }
    // A quarter turn up: the bar stands on the origin, red at the bottom.
    cv.clear(0);
    cv.sprite_ext("bar", 0, 5, 5, 1, 1, 90, kWhite, 1);
    EXPECT_EQ(colour_at(px(), 5, 4), kRed);
    EXPECT_EQ(colour_at(px(), 5, 3), kWhite);
    EXPECT_EQ(colour_at(px(), 5, 2), kWhite);
}

TEST_F(CanvasSprites, StretchedToExactlyTheGivenSize) {
    // Width and height are sizes in target pixels, not scale factors: 4 by 6 from a 2 by 2 picture
    // makes each source pixel a 2 by 3 block, with red ending at (2, 3) and white starting at (3,
    // 4).
    cv.sprite_stretched("quad", 0, 1, 1, 4, 6);
    const test::PixelBox b = box_of_pixels_unlike(px(), 0);
    EXPECT_EQ(b.x1, 1);
    EXPECT_EQ(b.y1, 1);
    EXPECT_EQ(b.x2, 4);
    EXPECT_EQ(b.y2, 6);
    EXPECT_EQ(count_colour(px(), kRed), 2 * 3);
    EXPECT_EQ(colour_at(px(), 2, 3), kRed);
    EXPECT_EQ(colour_at(px(), 3, 4), kWhite);
    // Shrunk to one pixel: the nearest sample of the centre.
    cv.clear(0);
    cv.sprite_stretched("quad", 0, 0, 0, 1, 1);
    EXPECT_EQ(count_colour(px(), 0), 99);
    // The origin scales too, landing on x, y.
    cv.clear(0);
    // Stretching 2 pixels to 4 doubles the origin offset from 1 to 2, so the picture starts at 5 -
    // 2 = 3 and its white quarter begins at (5, 5).
    cv.sprite_stretched("quad_mid", 0, 5, 5, 4, 4);
    EXPECT_EQ(box_of_pixels_unlike(px(), 0).x1, 3);
    EXPECT_EQ(colour_at(px(), 4, 4), kRed);
    EXPECT_EQ(colour_at(px(), 5, 5), kWhite);
    // Tint and alpha apply.
    cv.clear(0);
    cv.sprite_stretched("quad", 0, 0, 0, 4, 4, make_colour(255, 0, 0), 0.5);
    EXPECT_EQ(colour_at(px(), 3, 3), make_colour(128, 0, 0));
    // Green tinted with pure red has no channel left, and black at half alpha over black stays
    // black.
    EXPECT_EQ(colour_at(px(), 3, 0), 0);
}

TEST_F(CanvasSprites, AOnePixelSwatchStretchedFillsTheBox) {
    cv.sprite_stretched("swatch", 0, 2, 3, 4, 2);
    EXPECT_EQ(count_colour(px(), kRed), 8);
    EXPECT_EQ(box_of_pixels_unlike(px(), 0).x1, 2);
    EXPECT_EQ(box_of_pixels_unlike(px(), 0).y2, 4);
    cv.clear(0);
    // The box runs far past the screen; columns 0 to 9 of rows 8 and 9 are what remains, 20
    // pixels.
    cv.sprite_stretched("swatch", 0, -5, 8, 100, 100, 16777215, 0.5);
    EXPECT_EQ(count_colour(px(), make_colour(128, 0, 0)), 10 * 2);
    cv.clear(0);
    cv.sprite_stretched("swatch", 0, 0, 0, 3, 3, make_colour(0, 255, 255));  // tinted to black
    EXPECT_EQ(count_colour(px(), 0), 100);
}

TEST_F(CanvasSprites, PartIgnoresTheOriginAndClipsToTheFrame) {
    // Takes the right column of the picture. Had the origin (1, 1) been applied, green would have
    // landed at (3, 3) instead of (4, 4).
    cv.sprite_part("quad_mid", 0, 1, 0, 1, 2, 4, 4);
    EXPECT_EQ(colour_at(px(), 4, 4), kGreen);
    EXPECT_EQ(colour_at(px(), 4, 5), kWhite);
    EXPECT_EQ(count_colour(px(), 0), 98);
    cv.clear(0);
    // A part reaching outside the frame keeps its pixels where they belong.
    cv.sprite_part("quad", 0, -1, -1, 5, 5, 4, 4);
    EXPECT_EQ(colour_at(px(), 5, 5), kRed);
    EXPECT_EQ(colour_at(px(), 6, 6), kWhite);
    EXPECT_EQ(count_colour(px(), 0), 96);
}

TEST_F(CanvasSprites, ClippedAtTheTargetEdges) {
    // Just the bottom right pixel of the quad is left on the screen, so clipping must skip source
    // pixels and not shift the picture.
    cv.sprite("quad", 0, -1, -1);
    EXPECT_EQ(colour_at(px(), 0, 0), kWhite);
    cv.sprite("quad", 0, 9, 9);
    EXPECT_EQ(colour_at(px(), 9, 9), kRed);
    cv.sprite_stretched("quad", 0, -30, -30, 40, 40);
    cv.sprite_stretched("quad", 0, 8, -3, 50, 50);
    cv.sprite_ext("quad", 0, -3, 9, 5, 5, 33, kWhite, 1);
    cv.sprite_ext("quad", 0, 1000, 1000, 1, 1, 0, kWhite, 1);
    cv.sprite_part("quad", 0, 0, 0, 2, 2, -1, 9);
    SUCCEED();  // the sanitizer build catches any write outside
}

TEST_F(CanvasSprites, RandomDrawsNeverWriteOutsideTheTarget) {
    // Run under the sanitizers, this finds any clipping slip.
    Random r(2024);
    const int surface = cv.surface_create(7, 5);
    auto n = [&](int lo, int hi) { return r.uniform_rounded(lo, hi); };
    for (int i = 0; i < 3000; ++i) {
        if (i % 500 == 0) cv.set_target(i % 1000 == 0 ? surface : 0);
        cv.set_alpha(r.uniform(0, 1));
        cv.set_halign(static_cast<HAlign>(n(0, 2)));
        // The ranges go well past both targets on each side and include zero and negative sizes,
        // mirrored scales and parts outside the 2 by 2 frame.
        switch (n(0, 8)) {
        case 0: cv.line(n(-40, 40), n(-40, 40), n(-40, 40), n(-40, 40)); break;
        case 1: cv.rect(n(-40, 40), n(-40, 40), n(-40, 40), n(-40, 40), n(0, 1)); break;
        case 2: cv.round_rect(n(-40, 40), n(-40, 40), n(-40, 40), n(-40, 40), n(-2, 9), n(0, 1)); break;
        case 3: cv.sprite_ext("quad_mid", n(-3, 3), n(-20, 30), n(-20, 30), r.uniform(-9, 9), r.uniform(-9, 9),
                              r.uniform(-720, 720), n(0, 16777215), r.uniform(0, 1)); break;
        case 4: cv.sprite_stretched("quad_mid", 0, n(-30, 30), n(-30, 30), n(-5, 60), n(-5, 60)); break;
        case 5: cv.sprite_part("quad", 1, n(-3, 3), n(-3, 3), n(-3, 6), n(-3, 6), n(-12, 12), n(-12, 12)); break;
        case 6: cv.text(n(-60, 20), n(-30, 20), "Wide text#more\\#"); break;
        // When the surface is the current target, this draws it onto itself.
        case 7: cv.draw_surface(surface, n(-12, 12), n(-12, 12), r.uniform(0, 1)); break;
        default: cv.fill_box(n(-40, 40), n(-40, 40), n(-40, 40), n(-40, 40)); break;
        }
    }
    cv.reset_target();
    // Far-off and huge values clip rather than overflow.
    cv.rect(INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2);
    // The scaled size is far beyond int, and converting such a double to int is undefined in C++,
    // so it has to be limited first.
    cv.sprite_ext("quad", 0, 5, 5, 1e12, -1e12, 45, kWhite, 1);
    cv.sprite_ext("quad", 0, INT_MAX / 2, INT_MIN / 2, 3, 3, 10, kWhite, 1);
    // -536870912 + 536870911 = -1, so this box ends just before the screen and nothing of it is
    // visible.
    cv.sprite_stretched("quad", 0, INT_MIN / 4, INT_MIN / 4, INT_MAX / 4, INT_MAX / 4);
    SUCCEED();
}

TEST_F(CanvasSprites, PaintersDrawWithTransparencyIntact) {
    // The frame starts transparent; half-alpha paint keeps half alpha.
    const Bitmap* f = sprites.frame("half", 0, fonts);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->at(0, 0) >> 24, 255u);
    EXPECT_EQ(f->at(1, 0) >> 24, 128u);
    // The colour is stored at full strength beside its alpha, not multiplied by it; a multiplied
    // pixel would hold 0x80 in each channel.
    EXPECT_EQ(f->at(1, 0) & 0xFFFFFFu, 0xFFFFFFu);
}

// Inherits the screen, the sprites and SetUp, and gives the surface tests a suite name of their
// own.
class CanvasSurfaces : public CanvasSprites {};

TEST_F(CanvasSurfaces, DrawIntoReadBackAndDraw) {
    const int s = cv.surface_create(4, 3);
    EXPECT_GE(s, 1);
    EXPECT_TRUE(cv.surface_exists(s));
    // Stops the test on failure, since the drawing below would otherwise land on the wrong target.
    ASSERT_TRUE(cv.set_target(s));
    EXPECT_EQ(cv.width(), 4);
    EXPECT_EQ(cv.height(), 3);
    cv.clear(kBlue);
    cv.set_colour(kRed);
    cv.rect(-2, -2, 1, 1);
    cv.reset_target();
    EXPECT_EQ(cv.width(), 10);
    EXPECT_EQ(colour_at(px(), 0, 0), 0);  // the screen was not touched
    EXPECT_EQ(cv.surface_getpixel(s, 1, 1), kRed);
    EXPECT_EQ(cv.surface_getpixel(s, 2, 1), kBlue);
    // Reads outside the surface give 0; x = 4 is one past the last column.
    EXPECT_EQ(cv.surface_getpixel(s, 4, 0), 0);
    EXPECT_EQ(cv.surface_getpixel(s, -1, 0), 0);
    // The 4 by 3 surface overhangs the right and bottom edges here. Screen pixel (9, 9) shows
    // surface pixel (2, 1), which is blue.
    cv.draw_surface(s, 7, 8);
    EXPECT_EQ(colour_at(px(), 7, 8), kRed);
    EXPECT_EQ(colour_at(px(), 9, 9), kBlue);
    EXPECT_EQ(colour_at(px(), 6, 8), 0);
}

TEST_F(CanvasSurfaces, FreedIdsStayDead) {
    const int a = cv.surface_create(2, 2);
    const int b = cv.surface_create(2, 2);
    EXPECT_NE(a, b);
    ASSERT_TRUE(cv.set_target(a));
    cv.surface_free(a);
    EXPECT_FALSE(cv.surface_exists(a));
    EXPECT_EQ(cv.width(), 10);  // freeing the target falls back to the screen
    EXPECT_FALSE(cv.set_target(a));
    EXPECT_FALSE(cv.set_target(0));
    EXPECT_FALSE(cv.set_target(-3));
    EXPECT_EQ(cv.surface_bitmap(a), nullptr);
    // Created right after the free, when reuse of the id would be most likely. An old id kept by a
    // caller must not come to mean another surface.
    const int c = cv.surface_create(2, 2);
    EXPECT_NE(c, a);
    EXPECT_TRUE(cv.surface_exists(b));
    cv.draw_surface(a, 0, 0);  // dead: nothing
    EXPECT_EQ(cv.surface_getpixel(a, 0, 0), 0);
}

TEST_F(CanvasSurfaces, ResizeKeepsTheIdAndStartsTransparent) {
    const int s = cv.surface_create(2, 2);
    ASSERT_TRUE(cv.set_target(s));
    cv.clear(kRed);
    cv.reset_target();
    // The red is dropped, not carried into the new size; 0 is a fully transparent pixel, unlike
    // opaque black.
    cv.surface_resize(s, 5, 1);
    ASSERT_NE(cv.surface_bitmap(s), nullptr);
    EXPECT_EQ(cv.surface_bitmap(s)->width(), 5);
    EXPECT_EQ(cv.surface_bitmap(s)->at(0, 0), 0u);
    // A transparent surface drawn over the screen leaves it as it was.
    cv.clear(kGreen);
    cv.draw_surface(s, 0, 0);
    EXPECT_EQ(colour_at(px(), 0, 0), kGreen);
}

// What is drawn on a surface shows whenever its pixels are wanted, in the
// order it was drawn: after the surface was sized again to the size it had,
// once it was drawn on another surface, and around pixels changed by hand.
TEST_F(CanvasSurfaces, PixelsShowWhatWasDrawnInOrder) {
    const int s = cv.surface_create(3, 1), t = cv.surface_create(3, 1);
    const auto red_with_blue_middle = [&] {
        cv.set_target(s);
        cv.clear(kRed);
        cv.set_colour(kBlue);
        cv.pixel(1, 0);
        cv.reset_target();
    };
    red_with_blue_middle();
    EXPECT_EQ(cv.surface_getpixel(s, 1, 0), kBlue);
    // Resizing to the same size still has to empty the surface, so it cannot be skipped as no
    // change.
    cv.surface_resize(s, 3, 1);
    EXPECT_EQ(cv.surface_getpixel(s, 1, 0), 0);
    red_with_blue_middle();
    EXPECT_EQ(cv.surface_getpixel(s, 0, 0), kRed);
    EXPECT_EQ(cv.surface_getpixel(s, 1, 0), kBlue);
    cv.set_target(t);
    cv.draw_surface(s, 0, 0);
    cv.reset_target();
    cv.set_target(s);
    // Surface t must keep what s showed when it was drawn; clearing s afterwards must not reach
    // it.
    cv.clear(kGreen);
    cv.reset_target();
    EXPECT_EQ(cv.surface_getpixel(t, 1, 0), kBlue);
    EXPECT_EQ(cv.surface_getpixel(s, 1, 0), kGreen);
    // Bitmap pixels are in ARGB order while canvas colours are BGR, hence the conversion. This
    // write has to land after the green clear and survive the pixel drawn next, leaving red,
    // green, blue.
    cv.surface_bitmap(s)->at(2, 0) = argb_from_bgr(kBlue);
    cv.set_target(s);
    cv.set_colour(kRed);
    cv.pixel(0, 0);
    cv.reset_target();
    EXPECT_EQ(cv.surface_getpixel(s, 0, 0), kRed);
    EXPECT_EQ(cv.surface_getpixel(s, 1, 0), kGreen);
    EXPECT_EQ(cv.surface_getpixel(s, 2, 0), kBlue);
}

}  // namespace
}  // namespace rd
