// Undelete's pictures: J31Undel, the six toolbar pictures (drive and
// directory, find, sort, print, information, undelete); J31buttonb1, the
// toolbar button they stand on; J31MUF1 and J31MUS1, the folder of the list's
// first row and the mark over it; J31MSAVmsg1, the information panel.
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kPictureW = 48, kPictureH = 38;
constexpr int kButtonW = 63, kButtonH = 43;
constexpr int kFolderW = 24, kFolderH = 14;
constexpr int kPanelW = 370, kPanelH = 47;
constexpr int kYellow = 65535, kRed = 255;

void folder(Canvas& c, int x, int y) {
    outlined(c, x, y + 2, 18, 12, kYellow);
    outlined(c, x, y, 8, 3, kYellow);
}

void paint_picture(Canvas& c, int frame) {
    switch (frame) {
        case 0:  // a drive with a folder on it
            outlined(c, 8, 20, 32, 12, kFace);
            box(c, 32, 26, 4, 2, 65280);
            folder(c, 15, 4);
            break;
        case 1:  // a magnifying glass over a page
            outlined(c, 10, 4, 20, 26, kWhite);
            disc(c, 28, 18, 8, kBlack);
            disc(c, 28, 18, 6, kInnerLight);
            box(c, 33, 24, 3, 10, kBlack);
            break;
        case 2:  // lines sorted by length, with an arrow down
            for (int i = 0; i < 5; ++i) box(c, 8, 6 + 6 * i, 10 + 5 * i, 3, kBlack);
            box(c, 40, 6, 2, 22, kBlack);
            for (int i = 0; i < 4; ++i) box(c, 38 + i, 28 + i, 6 - 2 * i, 1, kBlack);
            break;
        case 3:  // a printer
            outlined(c, 14, 4, 20, 12, kWhite);
            outlined(c, 6, 14, 36, 14, kFace);
            box(c, 34, 18, 4, 2, 65280);
            outlined(c, 12, 26, 24, 8, kWhite);
            break;
        case 4:  // the information sign
            disc(c, 24, 19, 15, kNavy);
            box(c, 22, 9, 4, 4, kWhite);
            box(c, 22, 15, 4, 14, kWhite);
            break;
        default:  // a page brought back from the bin
            outlined(c, 10, 14, 22, 20, kShadow);
            outlined(c, 20, 2, 18, 22, kWhite);
            box(c, 8, 8, 12, 3, kRed);
            box(c, 8, 5, 3, 9, kRed);
            break;
    }
}

void paint_button(Canvas& c, int) {
    outlined(c, 0, 0, kButtonW, kButtonH, kFace);
    box(c, 1, 1, kButtonW - 2, 2, kWhite);
    box(c, 1, 1, 2, kButtonH - 2, kWhite);
    box(c, 2, kButtonH - 3, kButtonW - 3, 2, kShadow);
    box(c, kButtonW - 3, 2, 2, kButtonH - 3, kShadow);
}

void paint_folder(Canvas& c, int) { folder(c, 0, 0); }

void paint_mark(Canvas& c, int) {
    // The list's current-directory mark: a dotted frame round the row's folder.
    dotted_line(c, 0, 0, kFolderW - 1, 0, kBlack);
    dotted_line(c, 0, kFolderH - 1, kFolderW - 1, kFolderH - 1, kBlack);
    dotted_line(c, 0, 0, 0, kFolderH - 1, kBlack);
    dotted_line(c, kFolderW - 1, 0, kFolderW - 1, kFolderH - 1, kBlack);
}

void paint_panel(Canvas& c, int) { sunken_box(c, 0, 0, kPanelW, kPanelH, kFace); }

}  // namespace

void register_win31_undelete_sprites(SpriteBank& bank) {
    bank.add({.name = "J31Undel", .frames = 6, .w = kPictureW, .h = kPictureH, .paint = paint_picture});
    bank.add({.name = "J31buttonb1", .frames = 1, .w = kButtonW, .h = kButtonH, .paint = paint_button});
    bank.add({.name = "J31MUF1", .frames = 1, .w = kFolderW, .h = kFolderH, .paint = paint_folder});
    bank.add({.name = "J31MUS1", .frames = 1, .w = kFolderW, .h = kFolderH, .paint = paint_mark});
    bank.add({.name = "J31MSAVmsg1", .frames = 1, .w = kPanelW, .h = kPanelH, .paint = paint_panel});
}

}  // namespace rd
