// The smaller pictures of the 95 setup and first start: the wizards' side
// pictures (a computer with its setup disc, a printer) and the icons of the
// setup's message boxes (information, exclamation, disc, new hardware).
#include <algorithm>
#include <cmath>

#include "assets/families.h"
#include "assets/pixel_art.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace rd {

namespace {

using namespace art;

constexpr int kSideW = 112, kSideH = 196;
constexpr int kIconSize = 32;

// clang-format off
constexpr int kTeal      = make_colour(0, 128, 128);
constexpr int kDarkTeal  = make_colour(0, 88, 88);
constexpr int kBeige     = make_colour(224, 220, 200);
constexpr int kBeigeDark = make_colour(160, 156, 136);
constexpr int kScreenSky = make_colour(0, 96, 200);
constexpr int kScreenLit = make_colour(120, 180, 255);
constexpr int kSilver    = make_colour(208, 208, 216);
constexpr int kYellow    = make_colour(255, 255, 0);
constexpr int kBlue      = make_colour(0, 0, 255);
constexpr int kGreen     = make_colour(0, 200, 0);
// clang-format on

// ---------------------------------------------------------------- side pictures

// The teal panel the 95 wizards put their pictures on, sunken into the page.
void side_panel(Canvas& c) {
    sunken_box(c, 0, 0, kSideW, kSideH, kTeal);
    for (int y = 2; y < kSideH - 2; y += 4) box(c, 2, y, kSideW - 4, 1, kDarkTeal);  // the panel's faint lines
}

// A monitor on a desktop case, a keyboard before it and the setup disc leaning on the case.
void paint_computer(Canvas& c) {
    side_panel(c);
    // The monitor.
    raised_box(c, 20, 40, 72, 60);
    box(c, 21, 41, 70, 58, kBeige);
    box(c, 27, 46, 58, 44, kBlack);
    box(c, 29, 48, 54, 40, kScreenSky);
    box(c, 29, 48, 54, 12, kScreenLit);
    disc(c, 42, 66, 5, kWhite);  // clouds on the screen
    disc(c, 50, 64, 6, kWhite);
    disc(c, 66, 72, 5, kWhite);
    box(c, 48, 100, 16, 6, kBeigeDark);   // the stand
    // The case.
    box(c, 12, 106, 88, 26, kBeige);
    box(c, 12, 131, 88, 1, kBeigeDark);
    box(c, 99, 106, 1, 26, kBeigeDark);
    box(c, 22, 114, 26, 3, kBlack);       // the floppy drive's slot
    box(c, 58, 112, 32, 8, kBeigeDark);   // the disc drive
    box(c, 88, 124, 3, 2, kGreen);        // the lamp
    // The keyboard.
    box(c, 16, 140, 80, 14, kBeige);
    for (int row = 0; row < 3; ++row)
        for (int key = 0; key < 12; ++key) box(c, 19 + key * 6, 142 + row * 4, 4, 2, kBeigeDark);
    // The setup disc.
    disc(c, 84, 166, 18, kSilver);
    c.set_colour(kBeigeDark);
    for (double a = 0; a < 6.283; a += 0.01) c.pixel(static_cast<int>(84 + 18 * std::cos(a)), static_cast<int>(166 + 18 * std::sin(a)));
    disc(c, 78, 160, 7, kScreenLit);  // the rainbow shine
    disc(c, 84, 166, 4, kTeal);       // the hole
}

// A printer with a sheet coming out of it.
void paint_printer(Canvas& c) {
    side_panel(c);
    box(c, 30, 40, 52, 44, kWhite);       // the sheet in the feeder
    box(c, 30, 40, 52, 1, kBeigeDark);
    box(c, 14, 80, 84, 46, kBeige);       // the body
    box(c, 14, 125, 84, 1, kBeigeDark);
    box(c, 97, 80, 1, 46, kBeigeDark);
    box(c, 22, 88, 68, 6, kBeigeDark);    // the paper slot
    box(c, 78, 112, 12, 4, kBlack);       // the panel
    box(c, 72, 113, 3, 2, kGreen);
    box(c, 26, 126, 60, 40, kWhite);      // the printed page
    for (int line = 0; line < 5; ++line) box(c, 32, 132 + line * 6, 46 - (line % 2) * 12, 2, kShadow);
}

void paint_side_picture(Canvas& c, int frame) {
    if (frame == 0) paint_computer(c);
    else paint_printer(c);
}

// ---------------------------------------------------------------- message-box icons

void information(Canvas& c) {
    disc(c, 16, 15, 14, kBlack);
    disc(c, 16, 15, 13, kWhite);
    for (int i = 0; i < 6; ++i) box(c, 6 + i, 26 + i, 4, 1, kBlack);  // the balloon's tail
    box(c, 14, 7, 4, 4, kBlue);
    box(c, 14, 13, 4, 11, kBlue);
    box(c, 12, 13, 2, 2, kBlue);
    box(c, 12, 23, 8, 2, kBlue);
}

void exclamation(Canvas& c) {
    for (int y = 2; y < 30; ++y) {
        const int half = (y - 2) / 2 + 1;
        box(c, 16 - half, y, 2 * half, 1, kBlack);
        if (y > 3 && y < 29) box(c, 17 - half, y, 2 * half - 2, 1, kYellow);
    }
    box(c, 15, 10, 3, 11, kBlack);
    box(c, 15, 23, 3, 3, kBlack);
}

void compact_disc(Canvas& c) {
    disc(c, 16, 16, 14, kShadow);
    disc(c, 16, 16, 13, kSilver);
    disc(c, 12, 11, 5, kScreenLit);
    disc(c, 16, 16, 5, kWhite);
    disc(c, 16, 16, 2, kShadow);
}

void hardware(Canvas& c) {
    raised_box(c, 3, 3, 26, 20);
    box(c, 6, 6, 20, 14, kBlack);
    box(c, 7, 7, 18, 12, kScreenSky);
    box(c, 11, 23, 10, 3, kShadow);
    box(c, 7, 26, 18, 3, kFace);
    box(c, 7, 28, 18, 1, kBlack);
}

void paint_icon(Canvas& c, int frame) {
    switch (frame) {
        case 0: information(c); break;
        case 1: exclamation(c); break;
        case 2: compact_disc(c); break;
        default: hardware(c); break;
    }
}

}  // namespace

void register_setup95_picture_sprites(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "J95setupside1", .frames = 2, .w = kSideW,    .h = kSideH,    .paint = paint_side_picture});
    bank.add({.name = "J95setupicon1", .frames = 4, .w = kIconSize, .h = kIconSize, .paint = paint_icon});
    // clang-format on
}

}  // namespace rd
