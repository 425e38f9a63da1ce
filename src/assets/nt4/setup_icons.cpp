// The NT 4.0 setup's large icons (JNT4newicon1), 32 x 32: 0 the setup icon,
// a computer with a box of disks before it; 1 the warning, a black "!" in a
// yellow triangle; 7 the Start menu's shortcuts, a program group window with
// the shortcut arrow (2 to 6 are the setup icon again). And the big Restart Computer
// button of the last page (JNT4restartb1): a computer on a raised face.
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
constexpr int kTitle  = 8388608;    // a title bar's navy
constexpr int kRestartW = 45, kRestartH = 46;
// clang-format on

// The computer of the setup icon, its top-left corner at x, y.
void computer(Canvas& c, int x, int y) {
    art::outlined(c, x + 2, y, 22, 17, kBeige);
    art::box(c, x + 4, y + 2, 18, 12, kScreen);
    art::outlined(c, x, y + 19, 26, 6, kBeige);
}

void shortcuts(Canvas& c) {
    art::outlined(c, 2, 4, 26, 22, art::kFace);
    art::box(c, 3, 5, 24, 4, kTitle);
    for (int i = 0; i < 3; ++i) art::outlined(c, 5 + 7 * i, 12, 5, 5, kYellow);
    art::outlined(c, 16, 18, 13, 12, art::kWhite);  // the shortcut arrow's square
    c.set_colour(kBlack);
    for (int d = 0; d < 2; ++d) c.line(19, 27 - d, 25, 21 - d);
    art::box(c, 22, 21, 4, 1, kBlack);
    art::box(c, 25, 21, 1, 4, kBlack);
}

void paint_icon(Canvas& c, int frame) {
    if (frame == 7) {
        shortcuts(c);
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
    computer(c, 2, 2);
    art::outlined(c, 16, 16, 14, 14, kBox);
    art::box(c, 19, 19, 8, 3, kBeige);
}

void paint_restart_button(Canvas& c, int) {
    art::raised_box(c, 0, 0, kRestartW, kRestartH);
    computer(c, 9, 10);
}

}  // namespace

void register_nt4_setup_icon_sprites(SpriteBank& bank) {
    bank.add({.name = "JNT4newicon1", .frames = 8, .w = kSize, .h = kSize, .paint = paint_icon});
    bank.add({.name = "JNT4restartb1", .frames = 1, .w = kRestartW, .h = kRestartH, .paint = paint_restart_button});
}

}  // namespace rd
