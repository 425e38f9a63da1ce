// The NT 4.0 setup's large icons (JNT4newicon1), 32 x 32: 0 the setup icon,
// a computer with a box of disks before it; 1 the warning, a black "!" in a
// yellow triangle.
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

// clang-format off
constexpr int kSize   = 32;
constexpr int kBeige  = 11599871;
constexpr int kScreen = 12550144;
constexpr int kYellow = 65535;
constexpr int kBlack  = 0;
constexpr int kBox    = 4227327;    // the disk box: brown
// clang-format on

void paint_icon(Canvas& c, int frame) {
    if (frame == 1) {
        for (int row = 0; row < 28; ++row) {
            const int half = row / 2;
            art::box(c, 15 - half, 2 + row, 2 * half + 2, 1, kYellow);
            art::box(c, 15 - half, 2 + row, 1, 1, kBlack);
            art::box(c, 16 + half, 2 + row, 1, 1, kBlack);
        }
        art::box(c, 2, 29, 28, 1, kBlack);
        art::box(c, 15, 10, 2, 12, kBlack);
        art::box(c, 15, 24, 2, 3, kBlack);
        return;
    }
    art::outlined(c, 4, 2, 22, 17, kBeige);
    art::box(c, 6, 4, 18, 12, kScreen);
    art::outlined(c, 2, 21, 26, 6, kBeige);
    art::outlined(c, 16, 16, 14, 14, kBox);
    art::box(c, 19, 19, 8, 3, kBeige);
}

}  // namespace

void register_nt4_setup_icon_sprites(SpriteBank& bank) {
    bank.add({.name = "JNT4newicon1", .frames = 2, .w = kSize, .h = kSize, .paint = paint_icon});
}

}  // namespace rd
