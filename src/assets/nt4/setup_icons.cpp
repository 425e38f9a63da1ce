// The NT 4.0 setup's large icons (JNT4newicon1), 32 x 32: 0 the setup icon,
// a computer with a box of disks before it; 1 the warning, a black "!" in a
// yellow triangle; 8 the computer switched off, its screen dark, that the
// shut-down's last box shows. The frames between are the setup icon.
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

constexpr int kSafeToTurnOff = 8;
constexpr int kDarkScreen = 4210752;

void switched_off(Canvas& c) {
    art::outlined(c, 3, 1, 26, 20, kBeige);
    art::box(c, 6, 4, 20, 14, kDarkScreen);
    art::box(c, 13, 21, 6, 3, kBeige);
    art::outlined(c, 1, 24, 30, 7, kBeige);
    art::box(c, 25, 26, 3, 2, kBlack);
}

void paint_icon(Canvas& c, int frame) {
    if (frame == kSafeToTurnOff) {
        switched_off(c);
        return;
    }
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
    bank.add({.name = "JNT4newicon1", .frames = kSafeToTurnOff + 1, .w = kSize, .h = kSize, .paint = paint_icon});
}

}  // namespace rd
