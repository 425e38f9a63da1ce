// The started 2000 system's title bars (J2000ntwbar1): the deep blue fading to
// a light one of an active window, and for an inactive one a grey fading into
// 2000's lighter face, stretched over the bar.
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kBarW = 128;  // stretched over the bar's width
constexpr int kBarH = 18;

// clang-format off
// The colours at the bar's left and right ends, by frame: 0 active, 1 inactive.
constexpr int kEnds[][6] = {
    {10,  36,  106, 166, 202, 240},
    {128, 128, 128, 214, 211, 206},
};
// clang-format on

void paint_title_bar(Canvas& c, int frame) {
    const int* e = kEnds[frame];
    for (int x = 0; x < kBarW; ++x) box(c, x, 0, 1, kBarH, blend(e[0], e[1], e[2], e[3], e[4], e[5], x, kBarW - 1));
}

}  // namespace

void register_w2k_title_bar_sprites(SpriteBank& bank) {
    bank.add({.name = "J2000ntwbar1", .frames = 2, .w = kBarW, .h = kBarH, .paint = paint_title_bar});
}

}  // namespace rd
