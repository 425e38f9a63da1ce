// The pictures of the small Vista windows: the band across the top of the
// permission dialog (JVIuacband1, blue-green fading to white), the ways to
// connect of the connection wizard (JVIconnect1: 0 a wireless signal over a
// router, 1 a broadband modem with its cable, 2 a dial-up telephone, 3 the
// green arrow of an option) and the transfer page's picture of two computers
// with the green arrow between them (JVIeasytransfer1).
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kBandW = 4, kBandH = 40, kIcon = 24, kTransferW = 96, kTransferH = 64;

void paint_uac_band(Canvas& c, int) {
    for (int y = 0; y < kBandH; ++y) box(c, 0, y, kBandW, 1, blend(186, 222, 236, 236, 246, 250, y, kBandH - 1));
}

// A small computer: its screen (blue glass) on a stand, the keyboard below.
void computer(Canvas& c, int x, int y, int w) {
    const int h = w * 3 / 4;
    box(c, x, y, w, h, make_colour(70, 80, 95));
    for (int r = 2; r < h - 2; ++r) box(c, x + 2, y + r, w - 4, 1, blend(90, 160, 230, 30, 80, 170, r, h));
    box(c, x + w / 2 - 3, y + h, 6, 4, make_colour(110, 115, 125));
    box(c, x + w / 2 - 9, y + h + 4, 18, 2, make_colour(110, 115, 125));
    box(c, x - 2, y + h + 8, w + 4, 5, make_colour(200, 205, 212));
    box(c, x - 2, y + h + 12, w + 4, 1, make_colour(120, 125, 135));
}

// A fat green arrow pointing right, its tip at (x + len, y).
void green_arrow(Canvas& c, int x, int y, int len) {
    const int green = make_colour(50, 170, 60), light = make_colour(130, 220, 120);
    box(c, x, y - 3, len - 6, 7, green);
    box(c, x, y - 3, len - 6, 2, light);
    for (int k = 0; k < 8; ++k) box(c, x + len - 8 + k, y - 7 + k, 1, 15 - 2 * k, green);
}

void paint_connection(Canvas& c, int frame) {
    switch (frame) {
        case 0:  // wireless: arcs above a small router
            for (int r = 0; r < 3; ++r) {
                const int span = 6 + 4 * r;
                box(c, 12 - span / 2, 9 - 3 * r, span, 2, make_colour(40, 120, 200));
            }
            box(c, 5, 14, 14, 6, make_colour(80, 90, 105));
            box(c, 7, 16, 2, 2, make_colour(90, 230, 90));
            box(c, 11, 16, 2, 2, make_colour(90, 230, 90));
            box(c, 16, 8, 1, 6, make_colour(80, 90, 105));
            break;
        case 1:  // broadband: a standing modem and its cable
            box(c, 7, 3, 9, 17, make_colour(220, 224, 230));
            outlined(c, 7, 3, 9, 17, make_colour(220, 224, 230));
            for (int k = 0; k < 3; ++k) box(c, 10, 7 + 4 * k, 3, 2, make_colour(60, 200, 80));
            box(c, 16, 16, 6, 2, make_colour(60, 60, 70));
            box(c, 21, 16, 2, 6, make_colour(60, 60, 70));
            break;
        case 2:  // dial-up: a telephone
            box(c, 4, 12, 16, 9, make_colour(60, 65, 75));
            box(c, 2, 6, 20, 4, make_colour(60, 65, 75));
            box(c, 2, 10, 4, 3, make_colour(60, 65, 75));
            box(c, 18, 10, 4, 3, make_colour(60, 65, 75));
            for (int k = 0; k < 3; ++k) box(c, 7 + 4 * k, 14, 2, 2, make_colour(200, 205, 215));
            for (int k = 0; k < 3; ++k) box(c, 7 + 4 * k, 17, 2, 2, make_colour(200, 205, 215));
            break;
        default:  // the option's arrow
            green_arrow(c, 3, 12, 18);
            break;
    }
}

void paint_transfer(Canvas& c, int) {
    computer(c, 4, 10, 32);
    computer(c, 60, 10, 32);
    green_arrow(c, 38, 22, 20);
}

}  // namespace

void register_vista_dialog_sprites(SpriteBank& bank) {
    bank.add({.name = "JVIuacband1", .frames = 1, .w = kBandW, .h = kBandH, .paint = paint_uac_band});
    bank.add({.name = "JVIconnect1", .frames = 4, .w = kIcon, .h = kIcon, .paint = paint_connection});
    bank.add({.name = "JVIeasytransfer1", .frames = 1, .w = kTransferW, .h = kTransferH, .paint = paint_transfer});
}

}  // namespace rd
