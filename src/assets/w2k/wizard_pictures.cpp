// The 2000 wizards' pictures: the tall band on the left of the welcome and
// completing pages (J2000stickers1: frame 0 the setup's, the flag over
// "Windows 2000"; frame 1 the network wizard's, two linked computers), the
// logo at the right of an interior page's white header (J2000logo1: the flag,
// alone for the setup, over a cable for the network wizard), the banner of
// the setup's first wait (J2000pleasew1) and the marks before the final tasks
// (J2000installingicon1: 0 the running task's arrow, 1 a finished task's tick).
#include "assets/families.h"
#include "assets/flag/waving_flag.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kBandW = 164, kBandH = 312;
constexpr int kLogoSize = 48;
constexpr int kBannerW = 346, kBannerH = 72;
constexpr int kMarkSize = 10;

constexpr int kWhite = 16777215;
constexpr int kNavyBlue = make_colour(10, 36, 106);

// Deep blue at the top lightening towards the bottom.
void blue_fall(Canvas& c, int w, int h) {
    for (int y = 0; y < h; ++y) box(c, 0, y, w, 1, blend(10, 36, 106, 90, 140, 215, y, h - 1));
}

// A grey computer with a blue screen, its box's top left at (x, y), 30 x 28.
void computer(Canvas& c, int x, int y) {
    outlined(c, x, y, 30, 22, make_colour(192, 192, 192));
    box(c, x + 3, y + 3, 24, 15, make_colour(0, 96, 192));
    box(c, x + 11, y + 22, 8, 3, make_colour(128, 128, 128));
    outlined(c, x + 5, y + 25, 20, 3, make_colour(192, 192, 192));
}

// "Windows 2000" in white with "Professional" under it at (sub_x, sub_y).
void product_name(Canvas& c, int x, int y, int sub_x, int sub_y) {
    c.set_font("msans10");
    c.set_colour(kWhite);
    c.text(x, y, "Windows 2000");
    c.set_font("msans7");
    c.text(sub_x, sub_y, "Professional");
}

void paint_band(Canvas& c, int frame) {
    blue_fall(c, kBandW, kBandH);
    if (frame == 0) {
        waving_flag(c, 46, 64, 72, 64);
        product_name(c, 26, 150, 44, 176);
    } else {
        computer(c, 30, 90);
        computer(c, 104, 150);
        box(c, 45, 118, 2, 52, kWhite);
        box(c, 45, 168, 59, 2, kWhite);
        waving_flag(c, 62, 230, 40, 36);
    }
}

void paint_logo(Canvas& c, int frame) {
    box(c, 0, 0, kLogoSize, kLogoSize, kWhite);
    if (frame == 0) {
        waving_flag(c, 4, 6, 40, 36);
        return;
    }
    waving_flag(c, 10, 2, 30, 27);
    box(c, 4, 36, 40, 2, make_colour(128, 128, 128));
    for (const int x : {6, 22, 38}) box(c, x, 32, 4, 10, make_colour(0, 96, 192));
}

// The product's name beside the flag on the blue, and a light rule under it.
void paint_banner(Canvas& c, int) {
    for (int x = 0; x < kBannerW; ++x) box(c, x, 0, 1, kBannerH, blend(10, 36, 106, 60, 110, 200, x, kBannerW - 1));
    waving_flag(c, 18, 12, 52, 46);
    product_name(c, 84, 18, 86, 42);
    box(c, 0, kBannerH - 3, kBannerW, 3, make_colour(166, 202, 240));
}

// clang-format off
constexpr std::string_view kArrow[] = {
    "...X......",
    "...XX.....",
    "...XXX....",
    "XXXXXXX...",
    "XXXXXXXX..",
    "XXXXXXX...",
    "...XXX....",
    "...XX.....",
    "...X......",
    "..........",
};
constexpr std::string_view kTick[] = {
    ".........X",
    "........XX",
    ".......XX.",
    "X.....XX..",
    "XX...XX...",
    ".XX.XX....",
    "..XXX.....",
    "...X......",
    "..........",
    "..........",
};
// clang-format on

void paint_mark(Canvas& c, int frame) { glyph(c, 0, 0, frame == 0 ? Rows(kArrow) : Rows(kTick), frame == 0 ? kNavyBlue : 0); }

}  // namespace

void register_w2k_wizard_sprites(SpriteBank& bank) {
    bank.add({.name = "J2000stickers1", .frames = 2, .w = kBandW, .h = kBandH, .paint = paint_band});
    bank.add({.name = "J2000logo1", .frames = 2, .w = kLogoSize, .h = kLogoSize, .paint = paint_logo});
    bank.add({.name = "J2000pleasew1", .frames = 1, .w = kBannerW, .h = kBannerH, .paint = paint_banner});
    bank.add({.name = "J2000installingicon1", .frames = 2, .w = kMarkSize, .h = kMarkSize, .paint = paint_mark});
}

}  // namespace rd
