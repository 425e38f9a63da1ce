// Drawing in layers: a layer skips the pixels that a later layer covered with an
// opaque fill when it was last drawn with the same key, and nothing else.
#include <gtest/gtest.h>

#include <vector>

#include "platform/canvas.h"
#include "support/pixels.h"

namespace rd {
namespace {

using test::colour_at;

constexpr int kRed = make_colour(255, 0, 0);
constexpr int kBlue = make_colour(0, 0, 255);
constexpr int kWhite = 16777215;
constexpr int kBlack = 0;

constexpr LayerName kBack{.id = 3, .key = 30};
constexpr LayerName kFront{.id = 7, .key = 70};

// 2x2 of blue with a clear corner: drawn as runs.
void paint_notch(Canvas& c, int) {
    c.rect_colour(0, 0, 1, 0, kBlue);
    c.rect_colour(0, 1, 0, 1, kBlue);
}

// 1x2 of red over blue, every pixel opaque.
void paint_tile(Canvas& c, int) {
    c.rect_colour(0, 0, 0, 0, kRed);
    c.rect_colour(0, 1, 0, 1, kBlue);
}

class CanvasLayers : public ::testing::Test {
protected:
    SpriteBank sprites;
    FontTable fonts;
    Canvas cv{sprites, fonts, 12, 8};
    void SetUp() override {
        sprites.add({.name = "notch", .frames = 1, .w = 2, .h = 2, .paint = paint_notch});
        sprites.add({.name = "tile", .frames = 1, .w = 1, .h = 2, .paint = paint_tile});
    }

    // The back layer paints the whole screen white and then whatever `back`
    // adds; the front layer fills x 4..9 (or fewer), y 2..5 with red, or
    // stretches the tile over them.
    void frame(const std::vector<void (*)(Canvas&)>& back, LayerName front = kFront, int front_w = 6) {
        cv.clear(kBlack);
        const LayerName later[] = {front};
        cv.begin_layer(kBack, later);
        cv.set_colour(kWhite);
        cv.fill_box(0, 0, 12, 8);
        for (auto draw : back) draw(cv);
        seen_before_front = cv.screen();
        cv.begin_layer(front, {});
        cv.set_colour(kRed);
        if (front_picture) cv.sprite_stretched("tile", 0, 4, 2, front_w, 4);
        else cv.fill_box(4, 2, front_w, 4);
        cv.end_layers();
    }
    Bitmap seen_before_front;
    bool front_picture = false;
};

TEST_F(CanvasLayers, ALayerSkipsWhatALaterLayerCoveredLastTime) {
    frame({});
    // The first time nothing is known of the front layer: the back draws all.
    EXPECT_EQ(colour_at(seen_before_front, 5, 3), kWhite);
    frame({});
    EXPECT_EQ(colour_at(seen_before_front, 5, 3), kBlack);  // left for the front layer
    EXPECT_EQ(colour_at(seen_before_front, 3, 3), kWhite);
    EXPECT_EQ(colour_at(seen_before_front, 10, 2), kWhite);
    EXPECT_EQ(colour_at(cv.screen(), 5, 3), kRed);
    EXPECT_EQ(colour_at(cv.screen(), 3, 3), kWhite);
    EXPECT_EQ(cv.broken_covers(), 0);
}

TEST_F(CanvasLayers, APictureWithoutAClearPixelCoversAsAFillDoes) {
    front_picture = true;
    frame({});
    frame({});
    EXPECT_EQ(colour_at(seen_before_front, 5, 3), kBlack);  // left for the picture
    EXPECT_EQ(colour_at(seen_before_front, 3, 3), kWhite);
    EXPECT_EQ(colour_at(cv.screen(), 5, 3), kRed);
    EXPECT_EQ(colour_at(cv.screen(), 5, 5), kBlue);
    EXPECT_EQ(cv.broken_covers(), 0);
}

TEST_F(CanvasLayers, ANewKeyMeansNothingIsKnown) {
    frame({});
    frame({}, {.id = kFront.id, .key = kFront.key + 1});
    EXPECT_EQ(colour_at(seen_before_front, 5, 3), kWhite);
    EXPECT_EQ(cv.broken_covers(), 0);
}

TEST_F(CanvasLayers, APartlyCoveredLayerDrawsEveryVisiblePixelExactly) {
    // Every kind of drawing, half under the front layer, against the same
    // drawing done with no layers at all.
    const std::vector<void (*)(Canvas&)> back = {
        [](Canvas& c) {
            c.set_colour(kBlue);
            c.line(0, 7, 11, 0);
        },
        [](Canvas& c) {
            c.set_alpha(0.5);
            c.set_colour(kBlack);
            c.fill_box(2, 1, 4, 6);
            c.set_alpha(1);
        },
        [](Canvas& c) {
            c.set_colour(kBlack);
            c.pixel(4, 6);
            c.pixel(9, 1);
            c.round_rect(1, 4, 8, 7, 2, true);
        },
        [](Canvas& c) { c.sprite_stretched("notch", 0, 2, 0, 5, 7); },
        [](Canvas& c) {
            c.sprite("notch", 0, 9, 5);
            c.sprite_ext("notch", 0, 3, 3, 2, 1, 0, kRed, 0.5);
            c.sprite_ext("notch", 0, 6, 6, 3, 2, 30, kWhite, 1);
        },
        [](Canvas& c) {
            c.set_colour(kBlack);
            c.set_font("sans7");
            c.text(1, 0, "Hidden#here");
        },
    };
    frame(back);
    frame(back);
    const Bitmap layered = seen_before_front;
    Canvas plain(sprites, fonts, 12, 8);
    plain.clear(kBlack);
    plain.set_colour(kWhite);
    plain.fill_box(0, 0, 12, 8);
    for (auto draw : back) draw(plain);
    const Rect front{4, 2, 10, 6};
    int compared = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) {
            if (front.holds(x, y)) {
                EXPECT_EQ(colour_at(layered, x, y), kBlack) << x << "," << y;  // skipped
                continue;
            }
            EXPECT_EQ(layered.at(x, y), plain.screen().at(x, y)) << x << "," << y;
            ++compared;
        }
    EXPECT_EQ(compared, 12 * 8 - 6 * 4);
    EXPECT_EQ(cv.broken_covers(), 0);
}

TEST_F(CanvasLayers, OnlyTheScreenSkips) {
    frame({});
    const int surface = cv.surface_create(12, 8);
    frame({[](Canvas& c) {
        c.set_target(1);
        c.clear(kBlack);
        c.set_colour(kBlue);
        c.fill_box(0, 0, 12, 8);
        c.reset_target();
    }});
    EXPECT_EQ(cv.surface_getpixel(surface, 5, 3), kBlue);
}

TEST_F(CanvasLayers, ALayerThatNoLongerCoversIsCountedAndRelearned) {
    frame({});
    // The front layer now fills less than it did: what the back layer skipped
    // stays undrawn this once, and the miss is counted.
    frame({}, kFront, 3);
    EXPECT_EQ(cv.broken_covers(), 1);
    EXPECT_EQ(colour_at(cv.screen(), 8, 3), kBlack);
    frame({}, kFront, 3);
    EXPECT_EQ(colour_at(cv.screen(), 8, 3), kWhite);
    EXPECT_EQ(colour_at(seen_before_front, 5, 3), kBlack);
    EXPECT_EQ(cv.broken_covers(), 1);
    // A layer expected and never drawn counts too.
    const LayerName later[] = {kFront};
    cv.begin_layer(kBack, later);
    cv.end_layers();
    EXPECT_EQ(cv.broken_covers(), 2);
}

TEST_F(CanvasLayers, ATranslucentFillCoversNothing) {
    const auto translucent_front = [&] {
        cv.clear(kBlack);
        const LayerName later[] = {kFront};
        cv.begin_layer(kBack, later);
        cv.set_colour(kWhite);
        cv.fill_box(0, 0, 12, 8);
        seen_before_front = cv.screen();
        cv.begin_layer(kFront, {});
        cv.set_colour(kRed);
        cv.set_alpha(0.5);
        cv.fill_box(0, 0, 12, 8);
        cv.set_alpha(1);
        cv.end_layers();
    };
    translucent_front();
    translucent_front();
    EXPECT_EQ(colour_at(seen_before_front, 5, 3), kWhite);
}

}  // namespace
}  // namespace rd
