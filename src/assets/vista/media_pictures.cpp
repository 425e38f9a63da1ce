// The Vista sample media's pictures: the three TV recordings' thumbnails
// (JVIrecicon1, 56 x 56: a still of each programme in a dark screen bezel,
// 0 a coral reef with a fish, 1 an owl on a snowy branch at dusk, 2 sand
// dunes under a low sun) and the rating of a track (JVIrating1, 59 x 13:
// five pale stars, none lit, as an unrated track shows).
#include <string_view>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kThumb = 56, kRecordings = 3;
constexpr int kRatingW = 59, kRatingH = 13, kStars = 5, kStarPitch = 12;

// clang-format off
constexpr int kBezel     = make_colour(30, 34, 40);
constexpr int kBezelLit  = make_colour(90, 98, 110);
constexpr int kScreenX = 4, kScreenY = 8, kScreenW = 48, kScreenH = 38;
// clang-format on

void bezel(Canvas& c) {
    box(c, 0, 4, kThumb, 46, kBezel);
    box(c, 1, 5, kThumb - 2, 1, kBezelLit);
    box(c, 24, 50, 8, 2, kBezel);
    box(c, 18, 52, 20, 2, kBezelLit);
}

void reef(Canvas& c) {
    for (int y = 0; y < kScreenH; ++y)
        box(c, kScreenX, kScreenY + y, kScreenW, 1, blend(90, 200, 236, 16, 70, 140, y, kScreenH - 1));
    box(c, kScreenX, kScreenY + 31, kScreenW, 7, make_colour(220, 200, 150));
    disc(c, 12.0, 38.0, 5.0, make_colour(236, 110, 120));
    disc(c, 20.0, 40.0, 4.0, make_colour(250, 160, 60));
    disc(c, 42.0, 38.0, 6.0, make_colour(200, 80, 160));
    box(c, 26, 19, 11, 6, make_colour(250, 200, 40));
    box(c, 23, 20, 3, 4, make_colour(250, 200, 40));
    box(c, 29, 19, 2, 6, make_colour(40, 40, 60));
    box(c, 34, 21, 1, 1, make_colour(20, 20, 20));
}

void owl(Canvas& c) {
    for (int y = 0; y < kScreenH; ++y)
        box(c, kScreenX, kScreenY + y, kScreenW, 1, blend(40, 50, 110, 230, 150, 120, y, kScreenH - 1));
    box(c, kScreenX, kScreenY + 30, kScreenW, 3, make_colour(90, 60, 40));
    box(c, kScreenX, kScreenY + 29, kScreenW, 1, make_colour(250, 250, 255));
    disc(c, 28.0, 27.0, 8.0, make_colour(244, 244, 240));
    disc(c, 28.0, 20.0, 6.0, make_colour(244, 244, 240));
    disc(c, 25.5, 19.5, 1.8, make_colour(240, 190, 40));
    disc(c, 30.5, 19.5, 1.8, make_colour(240, 190, 40));
    box(c, 25, 19, 1, 1, kBezel);
    box(c, 30, 19, 1, 1, kBezel);
    box(c, 28, 22, 1, 2, make_colour(60, 60, 60));
    disc(c, 44.0, 14.0, 1.5, make_colour(255, 255, 230));
}

void dunes(Canvas& c) {
    for (int y = 0; y < kScreenH; ++y)
        box(c, kScreenX, kScreenY + y, kScreenW, 1, blend(250, 210, 140, 180, 210, 240, y, 22));
    disc(c, 36.0, 24.0, 5.0, make_colour(255, 240, 190));
    for (int x = 0; x < kScreenW; ++x) {
        const int far = 26 + (x % 24 < 12 ? x % 12 : 12 - x % 12) / 3;
        const int near = 32 - (x % 32 < 16 ? x % 16 : 16 - x % 16) / 3;
        box(c, kScreenX + x, kScreenY + far, 1, kScreenH - far, make_colour(230, 170, 90));
        box(c, kScreenX + x, kScreenY + near, 1, kScreenH - near, make_colour(200, 130, 60));
    }
}

void paint_recording(Canvas& c, int frame) {
    bezel(c);
    if (frame == 0) reef(c);
    else if (frame == 1) owl(c);
    else dunes(c);
}

// clang-format off
constexpr Ink kUnlitInks[] = {{.letter = 'E', .colour = make_colour(176, 184, 196)}, {.letter = 'F', .colour = make_colour(236, 240, 246)}};
// clang-format on

void paint_rating(Canvas& c, int) {
    for (int k = 0; k < kStars; ++k) picture(c, k * kStarPitch, 1, kFivePointStar, kUnlitInks);
}

}  // namespace

void register_vista_media_sprites(SpriteBank& bank) {
    bank.add({.name = "JVIrecicon1", .frames = kRecordings, .w = kThumb, .h = kThumb, .paint = paint_recording});
    bank.add({.name = "JVIrating1", .frames = 1, .w = kRatingW, .h = kRatingH, .paint = paint_rating});
}

}  // namespace rd
