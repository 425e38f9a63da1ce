// The pictures on the left of the NT 4.0 setup wizard's pages (JNT4stickers1):
// a computer on a teal ground fading to dark blue, and on it what the part of
// the setup is about: 0 the overview (the computer alone), 1 gathering
// information (a form before it), 2 networking (a second computer wired to
// it), 3 the web server (a globe).
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

// clang-format off
constexpr int kW = 119, kH = 259;
constexpr int kTeal     = 8421376;    // the desktop's teal
constexpr int kNavy     = 8388608;
constexpr int kBeige    = 11599871;   // the case and the monitor
constexpr int kShade    = 8421504;
constexpr int kScreen   = 12550144;   // the screen: blue 191, green 128
constexpr int kWhite    = 16777215;
constexpr int kBlack    = 0;
constexpr int kYellow   = 65535;
constexpr int kGreen    = 32768;
constexpr int kSea      = 16744448;
// clang-format on

// Blends two colours (blue in the high byte) by t from 0 to 255.
int mix(int a, int b, int t) {
    int out = 0;
    for (int shift : {0, 8, 16}) {
        const int ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        out |= ((ca * (255 - t) + cb * t) / 255) << shift;
    }
    return out;
}

void computer(Canvas& c, int x, int y, int scale) {
    const int w = 22 * scale, h = 17 * scale;
    art::outlined(c, x, y, w, h, kBeige);                             // monitor
    art::box(c, x + 2 * scale, y + 2 * scale, w - 4 * scale, h - 5 * scale, kScreen);
    art::box(c, x + 3 * scale, y + 3 * scale, 4 * scale, scale, kWhite);  // a window on the screen
    art::outlined(c, x + w / 2 - 3 * scale, y + h, 6 * scale, 2 * scale, kBeige);  // stand
    art::outlined(c, x - 2 * scale, y + h + 2 * scale, w + 4 * scale, 5 * scale, kBeige);  // case
    art::box(c, x + w - 6 * scale, y + h + 4 * scale, 4 * scale, scale, kShade);  // its drive
    art::outlined(c, x - 3 * scale, y + h + 9 * scale, w + 6 * scale, 4 * scale, kBeige);  // keyboard
}

void paint_side(Canvas& c, int frame) {
    for (int y = 0; y < kH; ++y) art::box(c, 0, y, kW, 1, mix(kTeal, kNavy, y * 255 / (kH - 1)));
    art::box(c, 0, 0, kW, 1, kBlack);
    art::box(c, 0, kH - 1, kW, 1, kBlack);
    art::box(c, 0, 0, 1, kH, kBlack);
    art::box(c, kW - 1, 0, 1, kH, kBlack);
    switch (frame) {
        case 1:
            computer(c, 26, 40, 3);
            art::outlined(c, 60, 150, 44, 58, kWhite);  // a form being filled in
            for (int i = 0; i < 5; ++i) art::box(c, 66, 158 + 10 * i, 30 - (i % 2) * 8, 3, kShade);
            art::box(c, 66, 200, 12, 3, kNavy);
            break;
        case 2:
            computer(c, 8, 40, 2);
            computer(c, 66, 130, 2);
            art::box(c, 30, 112, 3, 70, kYellow);  // the wire between them
            art::box(c, 30, 180, 40, 3, kYellow);
            break;
        case 3:
            computer(c, 26, 30, 3);
            art::disc(c, 60, 190, 34, kSea);  // a globe
            art::disc(c, 50, 180, 12, kGreen);
            art::disc(c, 72, 204, 9, kGreen);
            art::box(c, 26, 190, 68, 1, kWhite);
            break;
        default:
            computer(c, 26, 70, 3);
            break;
    }
}

}  // namespace

void register_nt4_setup_side_sprites(SpriteBank& bank) {
    bank.add({.name = "JNT4stickers1", .frames = 4, .w = kW, .h = kH, .paint = paint_side});
}

}  // namespace rd
