// The NT 4.0 setup's large icons (JNT4newicon1), 32 x 32: 0 the setup icon,
// a computer with a box of disks before it; 1 the warning, a black "!" in a
// yellow triangle; 2 and 3 the network setup's wait, two computers on one
// cable with its signal at the one end and then the other; 4 a network
// adapter card; 5 a modem with its telephone; 6 the web server, a globe;
// 7 the Start menu's shortcuts, a program group window with the shortcut
// arrow; 8 the computer switched off, its screen dark, that the shut-down's
// last box shows; 10 Dial-Up Networking, a computer with a telephone beside
// it and the line between them (9 is the setup icon again). And the big
// Restart Computer button of the last page (JNT4restartb1): a computer on a
// raised face.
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
constexpr int kSafeToTurnOff = 8;
constexpr int kDialUp = 10;
constexpr int kDarkScreen = 4210752;
constexpr int kBoard  = 32768;      // the adapter's green board
constexpr int kGold   = 39372;
constexpr int kLight  = 65280;      // a lit lamp
constexpr int kSea    = 16744448;
constexpr int kLand   = 4227072;
constexpr int kGrey   = 8421504;    // also the telephone
constexpr int kTitle  = 8388608;    // a title bar's navy
constexpr int kRestartW = 45, kRestartH = 46;
// clang-format on

// The computer of the setup icon, its top-left corner at x, y.
void computer(Canvas& c, int x, int y) {
    art::outlined(c, x + 2, y, 22, 17, kBeige);
    art::box(c, x + 4, y + 2, 18, 12, kScreen);
    art::outlined(c, x, y + 19, 26, 6, kBeige);
}

// A small computer: its monitor and its case, at (x, y).
void small_computer(Canvas& c, int x, int y) {
    art::outlined(c, x, y, 12, 10, kBeige);
    art::box(c, x + 2, y + 2, 8, 6, kScreen);
    art::outlined(c, x - 1, y + 11, 14, 4, kBeige);
}

void network_wait(Canvas& c, bool far_end) {
    small_computer(c, 1, 4);
    small_computer(c, 18, 14);
    art::box(c, 7, 19, 1, 9, kBlack);
    art::box(c, 7, 28, 18, 1, kBlack);
    art::box(c, 24, 29, 1, 2, kBlack);
    art::box(c, far_end ? 20 : 7, far_end ? 27 : 21, 3, 3, kLight);
}

void adapter_card(Canvas& c) {
    art::outlined(c, 2, 8, 26, 15, kBoard);
    art::box(c, 6, 11, 8, 6, kBlack);
    art::box(c, 17, 12, 3, 3, kGrey);
    for (int i = 0; i < 9; ++i) art::box(c, 5 + 2 * i, 23, 1, 3, kGold);
    art::outlined(c, 27, 6, 4, 19, kGrey);
}

void modem(Canvas& c) {
    art::outlined(c, 2, 16, 28, 10, kBeige);
    for (int i = 0; i < 4; ++i) art::box(c, 6 + 4 * i, 21, 2, 2, i == 1 ? kLight : kGrey);
    art::outlined(c, 6, 4, 20, 8, kBlack);
    art::box(c, 10, 11, 12, 5, kBlack);
}

void globe(Canvas& c) {
    art::disc(c, 15.5, 15.5, 13, kBlack);
    art::disc(c, 15.5, 15.5, 12, kSea);
    art::box(c, 9, 8, 7, 5, kLand);
    art::box(c, 7, 12, 5, 6, kLand);
    art::box(c, 18, 15, 6, 8, kLand);
    art::box(c, 20, 9, 4, 3, kLand);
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

// A computer with a telephone beside it and the line between them.
void dial_up(Canvas& c) {
    art::outlined(c, 1, 2, 20, 15, kBeige);
    art::box(c, 3, 4, 16, 10, kScreen);
    art::outlined(c, 4, 17, 14, 3, kBeige);
    art::outlined(c, 0, 20, 22, 6, kBeige);
    // The telephone: its handset over the dial body.
    art::outlined(c, 18, 12, 14, 4, kGrey);
    art::outlined(c, 20, 16, 10, 10, kGrey);
    art::box(c, 23, 19, 4, 4, kBlack);
    for (int x = 8; x < 20; x += 2) art::box(c, x, 28 + (x / 2) % 2, 2, 1, kBlack);
    art::box(c, 24, 26, 1, 3, kBlack);
}

void warning(Canvas& c) {
    for (int row = 0; row < 28; ++row) {
        const int half = row / 2;
        art::box(c, 15 - half, 2 + row, 2 * half + 2, 1, kYellow);
        art::box(c, 15 - half, 2 + row, 1, 1, kBlack);
        art::box(c, 16 + half, 2 + row, 1, 1, kBlack);
    }
    art::box(c, 2, 29, 28, 1, kBlack);
    art::box(c, 15, 10, 2, 12, kBlack);
    art::box(c, 15, 24, 2, 3, kBlack);
}

void switched_off(Canvas& c) {
    art::outlined(c, 3, 1, 26, 20, kBeige);
    art::box(c, 6, 4, 20, 14, kDarkScreen);
    art::box(c, 13, 21, 6, 3, kBeige);
    art::outlined(c, 1, 24, 30, 7, kBeige);
    art::box(c, 25, 26, 3, 2, kBlack);
}

void paint_icon(Canvas& c, int frame) {
    switch (frame) {
        case 1: warning(c); return;
        case 2: network_wait(c, false); return;
        case 3: network_wait(c, true); return;
        case 4: adapter_card(c); return;
        case 5: modem(c); return;
        case 6: globe(c); return;
        case 7: shortcuts(c); return;
        case kSafeToTurnOff: switched_off(c); return;
        case kDialUp: dial_up(c); return;
        default: break;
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
    bank.add({.name = "JNT4newicon1", .frames = kDialUp + 1, .w = kSize, .h = kSize, .paint = paint_icon});
    bank.add({.name = "JNT4restartb1", .frames = 1, .w = kRestartW, .h = kRestartH, .paint = paint_restart_button});
}

}  // namespace rd
