/*
 * Turns a frame number into one of six pictures, each composed from boxes, discs and outlined
 * boxes at fixed coordinates. Later shapes lie over earlier ones, so the calls inside a painter
 * must keep their order. One monitor shape, scaled by its width, serves frames 0, 3 and 5.
 */
#include "assets/classic/setup_pages.h"

namespace rd::art {

namespace {

constexpr int kScreenBlue = make_colour(0, 96, 192);
constexpr int kCase = make_colour(192, 192, 192);
constexpr int kDarkGrey = make_colour(128, 128, 128);

// A monitor w wide on its stand, its box's top left at (x, y).
void monitor(Canvas& c, int x, int y, int w) {
    // Whole numbers: 24 wide gives 18 high, and neck and foot add 4, so frame 0's monitor fills
    // rows 1 to 22, above the keyboard at 24.
    const int h = w * 3 / 4;
    outlined(c, x, y, w, h, kCase);
    box(c, x + 2, y + 2, w - 4, h - 5, kScreenBlue);
    box(c, x + w / 2 - 2, y + h, 4, 2, kDarkGrey);
    outlined(c, x + w / 4, y + h + 2, w / 2, 2, kCase);
}

void devices(Canvas& c) {
    monitor(c, 2, 1, 24);
    outlined(c, 0, 24, 24, 6, kCase);
    for (int x = 2; x < 22; x += 3) box(c, x, 26, 2, 2, kDarkGrey);
    outlined(c, 26, 23, 5, 8, kCase);
}

void globe(Canvas& c) {
    disc(c, 16, 16, 14, kBlack);
    disc(c, 16, 16, 13, make_colour(40, 110, 220));
    constexpr int kLand = make_colour(30, 150, 50);
    disc(c, 11, 11, 5, kLand);
    disc(c, 20, 20, 6, kLand);
    disc(c, 23, 9, 3, kLand);
}

void person(Canvas& c) {
    disc(c, 16, 10, 7, kBlack);
    disc(c, 16, 10, 6, make_colour(240, 200, 160));
    outlined(c, 5, 19, 22, 13, make_colour(40, 80, 180));
}

void key(Canvas& c) {
    constexpr int kBrass = make_colour(230, 180, 40);
    disc(c, 9, 16, 8, kBlack);
    disc(c, 9, 16, 7, kBrass);
    disc(c, 7, 16, 2, kBlack);
    outlined(c, 15, 14, 16, 5, kBrass);
    box(c, 24, 19, 3, 4, kBlack);
    box(c, 28, 19, 2, 3, kBlack);
}

void network(Canvas& c) {
    monitor(c, 0, 0, 16);
    monitor(c, 16, 14, 16);
    // The cable starts at row 16, right under the first monitor's foot, and its lower run ends at
    // column 15, beside the second monitor's box.
    box(c, 7, 16, 2, 12, kBlack);
    box(c, 7, 27, 9, 2, kBlack);
}

}  // namespace

void setup_page_picture(Canvas& c, int frame) {
    switch (frame) {
        case 0: devices(c); break;
        case 1: globe(c); break;
        case 2: person(c); break;
        case 3: monitor(c, 2, 3, 28); break;
        case 4: key(c); break;
        // Frame 5, and any number outside 0 to 4.
        default: network(c); break;
    }
}

}  // namespace rd::art
