// The 2000 wait box's pictures: its banner (J2000logon1), the product's name
// beside the flag on the blue of the start screens, and its running bar
// (J2000lb1: frame 0 the dark strip, frame 1 the light block that runs along it).
#include "assets/families.h"
#include "assets/flag/waving_flag.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kBannerW = 410, kBannerH = 72;
constexpr int kStripW = 411, kStripH = 5;
constexpr int kBlockW = 100;
constexpr int kWhite = 16777215;

void paint_banner(Canvas& c, int) {
    for (int x = 0; x < kBannerW; ++x) box(c, x, 0, 1, kBannerH, blend(10, 36, 106, 70, 120, 210, x, kBannerW - 1));
    waving_flag(c, 60, 12, 52, 46);
    c.set_font("msans10");
    c.set_colour(kWhite);
    c.text(126, 16, "Microsoft Windows 2000");
    c.set_font("msans7");
    c.text(128, 40, "Professional   Built on NT Technology");
}

// The block brightens to its middle and fades again, so it seems to glide.
void paint_bar(Canvas& c, int frame) {
    if (frame == 0) {
        box(c, 0, 0, kStripW, kStripH, make_colour(10, 36, 106));
        return;
    }
    for (int x = 0; x < kBlockW; ++x) {
        const int from_middle = x < kBlockW / 2 ? kBlockW / 2 - x : x - kBlockW / 2;
        box(c, x, 0, 1, kStripH, blend(166, 202, 240, 10, 36, 106, from_middle, kBlockW / 2));
    }
}

}  // namespace

void register_w2k_wait_box_sprites(SpriteBank& bank) {
    bank.add({.name = "J2000logon1", .frames = 1, .w = kBannerW, .h = kBannerH, .paint = paint_banner});
    bank.add({.name = "J2000lb1", .frames = 2, .w = kStripW, .h = kStripH, .paint = paint_bar});
}

}  // namespace rd
