// The Vista program windows' menu band (JVIwindow_menubck1): a soft light
// gradient from near white at the top to a pale blue-grey at the bottom,
// stretched under the title bar.
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kBandW = 4, kBandH = 18;

void paint_menu_band(Canvas& c, int) {
    for (int y = 0; y < kBandH; ++y) box(c, 0, y, kBandW, 1, blend(252, 253, 254, 226, 232, 240, y, kBandH - 1));
}

}  // namespace

void register_vista_menu_band_sprites(SpriteBank& bank) {
    bank.add({.name = "JVIwindow_menubck1", .frames = 1, .w = kBandW, .h = kBandH, .paint = paint_menu_band});
}

}  // namespace rd
