// The 2000 date page's pictures, 32 pixels square: a calendar leaf with a
// clock before it (J2000dyt1) and a globe under a clock's band of hours for
// the time zone (J2000tz1).
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kSize = 32;
constexpr int kWhite = 16777215;
constexpr int kRed = make_colour(200, 30, 30);

void clock_face(Canvas& c, int cx, int cy, int r) {
    disc(c, cx, cy, r, kBlack);
    disc(c, cx, cy, r - 1, kWhite);
    box(c, cx, cy - r + 3, 1, r - 3, kBlack);
    box(c, cx, cy, r - 3, 1, kBlack);
}

void paint_date_time(Canvas& c, int) {
    outlined(c, 2, 2, 22, 24, kWhite);
    box(c, 3, 3, 20, 5, kRed);
    for (int y = 11; y < 24; y += 4)
        for (int x = 5; x < 21; x += 4) box(c, x, y, 2, 2, make_colour(128, 128, 128));
    clock_face(c, 22, 22, 9);
}

void paint_time_zone(Canvas& c, int) {
    disc(c, 16, 17, 14, kBlack);
    disc(c, 16, 17, 13, make_colour(40, 110, 220));
    disc(c, 11, 13, 5, make_colour(30, 150, 50));
    disc(c, 21, 22, 5, make_colour(30, 150, 50));
    box(c, 14, 3, 4, 28, make_colour(255, 220, 80));
}

}  // namespace

void register_w2k_date_sprites(SpriteBank& bank) {
    bank.add({.name = "J2000dyt1", .frames = 1, .w = kSize, .h = kSize, .paint = paint_date_time});
    bank.add({.name = "J2000tz1", .frames = 1, .w = kSize, .h = kSize, .paint = paint_time_zone});
}

}  // namespace rd
