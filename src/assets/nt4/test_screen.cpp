// The bitmap the display test shows over the whole NT 4.0 screen for five
// seconds (JNT4testscreen1): bands of the primaries and grey fading from dark
// to full, a grid over them and the words saying what is being tested.
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

// clang-format off
constexpr int kW = 800, kH = 600;
constexpr int kBands = 4, kSteps = 16;
constexpr int kGrid = 50;
// clang-format on

int band_colour(int band, int level) {
    switch (band) {
        case 0: return level;              // red
        case 1: return level << 8;         // green
        case 2: return level << 16;        // blue
        default: return level * 0x010101;  // grey
    }
}

void paint_test_screen(Canvas& c, int) {
    const int band_h = kH / kBands, step_w = kW / kSteps;
    for (int band = 0; band < kBands; ++band)
        for (int s = 0; s < kSteps; ++s)
            art::box(c, s * step_w, band * band_h, step_w, band_h, band_colour(band, s * 255 / (kSteps - 1)));
    for (int x = 0; x < kW; x += kGrid) art::box(c, x, 0, 1, kH, art::kWhite);
    for (int y = 0; y < kH; y += kGrid) art::box(c, 0, y, kW, 1, art::kWhite);
    art::box(c, 0, kH - 1, kW, 1, art::kWhite);
    art::box(c, kW - 1, 0, 1, kH, art::kWhite);
    art::box(c, 250, 270, 300, 60, art::kBlack);
    c.set_font("msans10b");
    c.set_halign(HAlign::Centre);
    c.text_colour(kW / 2, 280, "Testing Mode", art::kWhite);
    c.set_font("msans7");
    c.text_colour(kW / 2, 304, "800 by 600 pixels, 256 Colors, 60 Hertz", art::kWhite);
    c.set_halign(HAlign::Left);
}

}  // namespace

void register_nt4_test_screen_sprites(SpriteBank& bank) {
    bank.add({.name = "JNT4testscreen1", .frames = 1, .w = kW, .h = kH, .paint = paint_test_screen});
}

}  // namespace rd
