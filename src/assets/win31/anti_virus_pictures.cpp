// The Anti-Virus window's pictures: J31MSAVD1, the drive icons (0 the floppy
// drive A:, 1 the hard disk C:); J31MSAVR1, the status panel under its texts
// (the selection's counts above, the last scan below); mebutton1, the push
// button its two buttons are stretched from.
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kDriveW = 30, kDriveH = 20;
constexpr int kPanelW = 182, kPanelH = 132;
constexpr int kButtonW = 111, kButtonH = 20;

void paint_drive(Canvas& c, int frame) {
    if (frame == 0) {
        // A floppy drive: a grey front with its slot and the eject button.
        outlined(c, 0, 4, kDriveW, 14, kFace);
        box(c, 1, 5, kDriveW - 2, 1, kWhite);
        box(c, 5, 9, 20, 2, kBlack);
        box(c, 21, 13, 5, 3, kShadow);
    } else {
        // A hard disk: a deeper grey box with its busy light.
        outlined(c, 0, 2, kDriveW, 16, kFace);
        box(c, 1, 3, kDriveW - 2, 1, kWhite);
        box(c, 1, 3, 1, 14, kWhite);
        box(c, 4, 13, 18, 1, kShadow);
        box(c, 24, 12, 3, 3, 65280);  // green
    }
}

void paint_panel(Canvas& c, int) {
    sunken_box(c, 0, 0, kPanelW, kPanelH, kWhite);
    box(c, 6, 64, kPanelW - 12, 1, kShadow);
    box(c, 6, 65, kPanelW - 12, 1, kWhite);
    // The sign of the selection beside its counts: a small drive.
    outlined(c, 10, 28, 16, 10, kFace);
    box(c, 20, 34, 3, 2, 65280);
}

void paint_button(Canvas& c, int) {
    box(c, 1, 0, kButtonW - 2, 1, kBlack);
    box(c, 1, kButtonH - 1, kButtonW - 2, 1, kBlack);
    box(c, 0, 1, 1, kButtonH - 2, kBlack);
    box(c, kButtonW - 1, 1, 1, kButtonH - 2, kBlack);
    box(c, 1, 1, kButtonW - 2, kButtonH - 2, kFace);
    box(c, 1, 1, kButtonW - 3, 2, kWhite);
    box(c, 1, 1, 2, kButtonH - 3, kWhite);
    box(c, 2, kButtonH - 3, kButtonW - 3, 2, kShadow);
    box(c, kButtonW - 3, 2, 2, kButtonH - 3, kShadow);
}

}  // namespace

void register_win31_anti_virus_sprites(SpriteBank& bank) {
    bank.add({.name = "J31MSAVD1", .frames = 2, .w = kDriveW, .h = kDriveH, .paint = paint_drive});
    bank.add({.name = "J31MSAVR1", .frames = 1, .w = kPanelW, .h = kPanelH, .paint = paint_panel});
    bank.add({.name = "mebutton1", .frames = 1, .w = kButtonW, .h = kButtonH, .paint = paint_button});
}

}  // namespace rd
