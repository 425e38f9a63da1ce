// The Vista Sidebar's gadgets, pictures only: the clock's face
// (JVIgadgetclock1, a white dial in a chrome ring with its hour marks) and its
// hands (JVIclockhands1: 0 hour, 1 minute, 2 the red second hand, each
// pointing up from its pivot, which is the sprite's origin); the slide show
// (JVIgadgetslides1, a photograph of our own, a lake under hills at dawn, in a
// dark frame); the headlines' dark glass panel (JVIgadgetfeed1).
#include <cmath>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kDial = 64;
constexpr double kDialCentre = 32;

void paint_dial(Canvas& c, int) {
    disc(c, kDialCentre, kDialCentre, 31, make_colour(70, 76, 86));
    for (int y = 0; y < kDial; ++y)
        for (int x = 0; x < kDial; ++x) {
            const double dx = x + 0.5 - kDialCentre, dy = y + 0.5 - kDialCentre;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d > 30) continue;
            // The chrome ring lit from above, the dial white fading to grey.
            c.set_colour(d > 26 ? blend(250, 252, 255, 120, 128, 140, y, kDial) : blend(255, 255, 255, 222, 226, 232, y, kDial));
            c.pixel(x, y);
        }
    for (int hour = 0; hour < 12; ++hour) {
        const double a = hour * 3.14159265 / 6;
        const double r = hour % 3 == 0 ? 21 : 23;
        for (double k = r; k <= 24.5; k += 0.5)
            box(c, static_cast<int>(kDialCentre + std::sin(a) * k), static_cast<int>(kDialCentre - std::cos(a) * k), hour % 3 == 0 ? 2 : 1, hour % 3 == 0 ? 2 : 1,
                make_colour(60, 66, 76));
    }
}

constexpr int kHandW = 5, kHandH = 26, kPivot = 22;

struct Hand {
    int length, width, colour;
};
// clang-format off
constexpr Hand kHands[] = {
    {13, 3, make_colour(40, 44, 52)},  // hour
    {19, 2, make_colour(40, 44, 52)},  // minute
    {21, 1, make_colour(210, 40, 30)}, // second
};
// clang-format on

void paint_hand(Canvas& c, int frame) {
    const Hand& h = kHands[frame];
    box(c, (kHandW - h.width) / 2, kPivot - h.length, h.width, h.length + 3, h.colour);
    if (frame == 2) disc(c, kHandW / 2.0, kPivot + 0.5, 2, h.colour);
}

constexpr int kSlidesW = 80, kSlidesH = 60;

void paint_slides(Canvas& c, int) {
    box(c, 0, 0, kSlidesW, kSlidesH, make_colour(24, 26, 30));
    for (int y = 3; y < kSlidesH - 3; ++y)
        for (int x = 3; x < kSlidesW - 3; ++x) {
            int p = blend(250, 190, 150, 120, 160, 220, 40 - y, 40);
            const double hills = 30 + 5 * std::sin(x / 9.0) + 3 * std::sin(x / 4.0);
            if (y > hills) p = blend(60, 80, 70, 30, 50, 40, y - static_cast<int>(hills), 12);
            if (y > 40) p = blend(110, 140, 180, 60, 90, 130, y - 40, 16);  // the lake
            if (y > 40 && (x + y * 3) % 11 == 0) p = make_colour(200, 210, 230);
            c.set_colour(p);
            c.pixel(x, y);
        }
    disc(c, 56, 24, 4, make_colour(255, 236, 200));
}

constexpr int kFeedW = 80, kFeedH = 88;

void paint_feed(Canvas& c, int) {
    for (int y = 0; y < kFeedH; ++y) box(c, 1, y, kFeedW - 2, 1, blend(60, 80, 96, 22, 30, 40, y, kFeedH - 1));
    box(c, 2, 0, kFeedW - 4, 1, make_colour(130, 150, 168));
    box(c, 0, 2, 1, kFeedH - 4, make_colour(40, 50, 60));
    box(c, kFeedW - 1, 2, 1, kFeedH - 4, make_colour(40, 50, 60));
    // A line under the heading and under each headline but the last.
    for (int y = 20; y < kFeedH - 8; y += 21) box(c, 4, y, kFeedW - 8, 1, make_colour(70, 86, 100));
}

}  // namespace

void register_vista_sidebar_sprites(SpriteBank& bank) {
    bank.add({.name = "JVIgadgetclock1", .frames = 1, .w = kDial, .h = kDial, .paint = paint_dial});
    bank.add({.name = "JVIclockhands1", .frames = 3, .w = kHandW, .h = kHandH, .xorig = kHandW / 2, .yorig = kPivot, .paint = paint_hand});
    bank.add({.name = "JVIgadgetslides1", .frames = 1, .w = kSlidesW, .h = kSlidesH, .paint = paint_slides});
    bank.add({.name = "JVIgadgetfeed1", .frames = 1, .w = kFeedW, .h = kFeedH, .paint = paint_feed});
}

}  // namespace rd
