// The NT 4.0 setup's large icons (JNT4newicon1), 32 x 32: 0 the setup icon,
// a computer with a box of disks before it; 1 the warning, a black "!" in a
// yellow triangle; 10 Dial-Up Networking, a computer with a telephone
// beside it and the line between them.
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
constexpr int kDialUp = 10;
constexpr int kPhone  = 8421504;    // the telephone: grey
// clang-format on

void paint_icon(Canvas& c, int frame) {
    if (frame == kDialUp) {
        art::outlined(c, 1, 2, 20, 15, kBeige);
        art::box(c, 3, 4, 16, 10, kScreen);
        art::outlined(c, 4, 17, 14, 3, kBeige);
        art::outlined(c, 0, 20, 22, 6, kBeige);
        // The telephone: its handset over the dial body.
        art::outlined(c, 18, 12, 14, 4, kPhone);
        art::outlined(c, 20, 16, 10, 10, kPhone);
        art::box(c, 23, 19, 4, 4, kBlack);
        for (int x = 8; x < 20; x += 2) art::box(c, x, 28 + (x / 2) % 2, 2, 1, kBlack);
        art::box(c, 24, 26, 1, 3, kBlack);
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
    bank.add({.name = "JNT4newicon1", .frames = kDialUp + 1, .w = kSize, .h = kSize, .paint = paint_icon});
}

}  // namespace rd
