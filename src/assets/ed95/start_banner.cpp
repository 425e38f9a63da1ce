// The 95 Start menu's banner down its left side (J95startbanner1), drawn
// turned a quarter, so it reads upwards.
#include "assets/classic/icon_palette.h"
#include "assets/families.h"

namespace rd {

namespace {

using namespace art;

// The banner as painted before it is turned: as long as the menu's rows and
// as wide as the strip beside them.
constexpr int kBannerLength = 268;
constexpr int kBannerWidth = 21;
constexpr int kBannerGrey = kGrey;
constexpr int kBannerSilver = kLight;

void paint_banner(Canvas& c, int) {
    box(c, 0, 0, kBannerLength, kBannerWidth, kBannerGrey);
    c.set_halign(HAlign::Left);
    c.set_font("msans10b");
    c.set_colour(kBannerSilver);
    c.text(6, 2, "Windows");
    const int x95 = 6 + c.text_width("Windows") + 1;
    c.set_colour(kWhite);
    c.text(x95, 2, "95");
}

}  // namespace

void register_win95_start_banner_sprites(SpriteBank& bank) {
    bank.add({.name = "J95startbanner1", .frames = 1, .w = kBannerLength, .h = kBannerWidth, .paint = paint_banner});
}

}  // namespace rd
