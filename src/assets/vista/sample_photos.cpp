// The fifteen sample photographs of the Sample Pictures folder
// (JVIsamplepic1), painted small as their thumbnails: leaves, a creek, dunes,
// a dock, flowers, a forest, a sea turtle, a whale, an antelope, a toucan, a
// lone tree, a waterfall, each in its frame by the folder's order.
#include <algorithm>
#include <cmath>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kW = 56, kH = 42, kPhotos = 15;

struct Rgb {
    int r, g, b;
};

void gradient(Canvas& c, int y1, int y2, Rgb top, Rgb bottom) {
    for (int y = y1; y < y2; ++y) box(c, 0, y, kW, 1, blend(top.r, top.g, top.b, bottom.r, bottom.g, bottom.b, y - y1, y2 - y1));
}

// An ellipse about (cx, cy), cut to the picture.
void ellipse(Canvas& c, double cx, double cy, double rx, double ry, int colour) {
    for (int y = std::max(0, static_cast<int>(cy - ry)); y <= std::min(kH - 1, static_cast<int>(cy + ry)); ++y)
        for (int x = std::max(0, static_cast<int>(cx - rx)); x <= std::min(kW - 1, static_cast<int>(cx + rx)); ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) box(c, x, y, 1, 1, colour);
        }
}

void spot(Canvas& c, double cx, double cy, double r, int colour) { ellipse(c, cx, cy, r, r, colour); }

// The same scatter of points every time a picture is painted.
int scatter(int k, int salt, int range) {
    unsigned v = static_cast<unsigned>(k) * 747796405u + static_cast<unsigned>(salt) * 2891336453u + 1u;
    v ^= v >> 15;
    v *= 2246822519u;
    v ^= v >> 13;
    return static_cast<int>(v % static_cast<unsigned>(range));
}

// Ground from y to the foot, rising and falling as a sine of x.
void hills(Canvas& c, int y, double height, double period, int colour) {
    for (int x = 0; x < kW; ++x) {
        const int top = y - static_cast<int>(height * (0.5 + 0.5 * std::sin(x / period)));
        box(c, x, top, 1, kH - top, colour);
    }
}

void leaves(Canvas& c, int salt, Rgb from, Rgb to) {
    for (int k = 0; k < 22; ++k) {
        const int x = scatter(k, salt, kW), y = scatter(k, salt + 7, kH);
        const bool upright = scatter(k, salt + 5, 2) == 0;
        const int colour = blend(from.r, from.g, from.b, to.r, to.g, to.b, scatter(k, salt + 3, 8), 7);
        ellipse(c, x, y, upright ? 2.5 : 4.5, upright ? 4.5 : 2.5, colour);
        box(c, x, y - 1, 1, 3, blend(from.r, from.g, from.b, 60, 30, 10, 1, 2));
    }
}

void flower(Canvas& c, double cx, double cy, double r, int petal, int heart) {
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * 3.14159265 / 5;
        spot(c, cx + r * std::cos(a), cy + r * std::sin(a), r * 0.8, petal);
    }
    spot(c, cx, cy, r * 0.5, heart);
}

void paint_photo(Canvas& c, int frame) {
    switch (frame) {
        case 0:  // Autumn leaves
            gradient(c, 0, kH, {60, 30, 10}, {30, 14, 6});
            leaves(c, 1, {250, 170, 40}, {190, 40, 20});
            break;
        case 1:  // A creek between green banks
            gradient(c, 0, kH, {70, 120, 50}, {40, 80, 30});
            for (int y = 0; y < kH; ++y) box(c, 18 + y / 3 - 6, y, 14 + y / 4, 1, blend(150, 200, 230, 70, 130, 180, y, kH));
            for (int k = 0; k < 6; ++k) ellipse(c, 20 + scatter(k, 5, 20), 8 + scatter(k, 9, 30), 2.5, 1.5, make_colour(130, 120, 110));
            break;
        case 2:  // Desert dunes under a clear sky
            gradient(c, 0, 20, {80, 140, 220}, {190, 215, 240});
            hills(c, 26, 10.0, 8.0, make_colour(230, 160, 80));
            hills(c, 36, 6.0, 5.0, make_colour(200, 120, 50));
            break;
        case 3:  // A dock running out over calm water
            gradient(c, 0, 20, {120, 170, 230}, {220, 230, 240});
            gradient(c, 20, kH, {70, 120, 170}, {30, 70, 120});
            for (int y = 20; y < kH; ++y) box(c, 26 - (y - 20) / 2, y, 4 + (y - 20), 1, make_colour(120, 84, 50));
            break;
        case 4:  // Flowers on the forest floor
            gradient(c, 0, kH, {40, 90, 40}, {20, 50, 20});
            for (int k = 0; k < 9; ++k) flower(c, 4 + scatter(k, 11, 48), 4 + scatter(k, 13, 34), 2.4, make_colour(200, 110, 220), make_colour(250, 230, 90));
            break;
        case 5:  // A forest with light between the trunks
            gradient(c, 0, kH, {200, 230, 170}, {60, 110, 50});
            for (int k = 0; k < 7; ++k) box(c, 3 + 8 * k, 0, 3, kH, make_colour(70, 50, 30));
            for (int k = 0; k < 12; ++k) spot(c, scatter(k, 17, kW), scatter(k, 19, 14), 6.0, make_colour(50, 110, 40));
            break;
        case 6:  // Frangipani flowers
            gradient(c, 0, kH, {50, 100, 50}, {30, 70, 30});
            flower(c, 18.0, 16.0, 6.0, make_colour(250, 250, 245), make_colour(250, 210, 60));
            flower(c, 38.0, 26.0, 6.0, make_colour(250, 250, 245), make_colour(250, 210, 60));
            break;
        case 7:  // A garden in bloom
            gradient(c, 0, 14, {150, 200, 240}, {210, 230, 245});
            gradient(c, 14, kH, {90, 160, 60}, {50, 110, 40});
            for (int k = 0; k < 14; ++k)
                spot(c, scatter(k, 23, kW), 18 + scatter(k, 29, 22), 2.2, k % 2 ? make_colour(240, 60, 80) : make_colour(250, 200, 40));
            break;
        case 8:  // A green sea turtle gliding
            gradient(c, 0, kH, {60, 170, 210}, {10, 70, 130});
            ellipse(c, 28.0, 21.0, 12.0, 8.0, make_colour(110, 120, 60));
            ellipse(c, 28.0, 21.0, 9.0, 6.0, make_colour(150, 150, 80));
            spot(c, 42.0, 19.0, 3.5, make_colour(120, 130, 80));
            ellipse(c, 22.0, 11.0, 6.0, 2.5, make_colour(100, 110, 60));
            ellipse(c, 22.0, 31.0, 6.0, 2.5, make_colour(100, 110, 60));
            break;
        case 9:  // A humpback whale in the deep
            gradient(c, 0, kH, {40, 110, 170}, {5, 30, 70});
            ellipse(c, 26.0, 22.0, 18.0, 6.0, make_colour(40, 44, 56));
            ellipse(c, 26.0, 25.0, 14.0, 3.0, make_colour(180, 190, 200));
            ellipse(c, 24.0, 30.0, 7.0, 2.0, make_colour(40, 44, 56));
            break;
        case 10:  // An oryx antelope on the savanna
            gradient(c, 0, 22, {120, 170, 230}, {230, 220, 190});
            gradient(c, 22, kH, {210, 180, 110}, {170, 130, 70});
            ellipse(c, 28.0, 24.0, 9.0, 4.5, make_colour(200, 180, 150));
            spot(c, 39.0, 18.0, 2.5, make_colour(230, 230, 225));
            box(c, 40, 6, 1, 11, make_colour(40, 30, 20));
            box(c, 38, 6, 1, 11, make_colour(40, 30, 20));
            for (int x : {21, 24, 31, 34}) box(c, x, 27, 1, 8, make_colour(60, 50, 40));
            break;
        case 11:  // A toco toucan on a branch
            gradient(c, 0, kH, {60, 120, 50}, {20, 60, 20});
            ellipse(c, 22.0, 24.0, 7.0, 11.0, make_colour(20, 20, 20));
            ellipse(c, 23.0, 16.0, 4.0, 4.0, make_colour(250, 250, 245));
            ellipse(c, 34.0, 15.0, 9.0, 3.0, make_colour(250, 140, 20));
            spot(c, 23.0, 14.0, 1.0, make_colour(30, 60, 160));
            box(c, 8, 34, 40, 3, make_colour(100, 70, 40));
            break;
        case 12:  // A lone tree on a hill
            gradient(c, 0, 30, {70, 140, 230}, {180, 215, 245});
            ellipse(c, 28.0, 44.0, 40.0, 14.0, make_colour(90, 160, 50));
            box(c, 27, 16, 3, 16, make_colour(80, 56, 30));
            spot(c, 28.0, 14.0, 9.0, make_colour(40, 100, 30));
            break;
        case 13:  // A waterfall over dark rock
            gradient(c, 0, kH, {60, 70, 60}, {30, 40, 30});
            for (int y = 0; y < kH; ++y) box(c, 22 - y / 10, y, 12 + y / 5, 1, blend(255, 255, 255, 180, 210, 230, y, kH));
            ellipse(c, 28.0, 40.0, 18.0, 4.0, make_colour(200, 225, 240));
            break;
        default:  // Frosted winter leaves
            gradient(c, 0, kH, {200, 215, 230}, {150, 170, 190});
            leaves(c, 31, {250, 252, 255}, {120, 150, 170});
            break;
    }
}

}  // namespace

void register_vista_sample_photo_sprites(SpriteBank& bank) {
    bank.add({.name = "JVIsamplepic1", .frames = kPhotos, .w = kW, .h = kH, .paint = paint_photo});
}

}  // namespace rd
