// The icons of the classic message boxes that the 95 setup's set
// (J95setupicon1: information, exclamation) does not hold: J95notice with the
// question balloon (0), the disk to insert (1) and the critical stop (2), and
// for the NT 4.0 boxes the information sign (3 and 7), the exclamation (4 and
// 5), the question (6) and the disk again for the copy's "Insert Disk" (8).
#include <string_view>

#include "assets/classic/icon_palette.h"
#include "assets/classic/stop_sign.h"
#include "assets/families.h"

namespace rd {

namespace {

using namespace art;

constexpr int kIconSize = 32;
// The NT 4.0 boxes' signs, after the three the 95 boxes use.
constexpr int kInformation3 = 3, kExclamation4 = 4, kExclamation = 5, kQuestion = 6, kInformation = 7, kInsertDisk = 8;
constexpr const char* kSetupIcons = "J95setupicon1";

// clang-format off
constexpr std::string_view kQuestionMark[] = {
    "..BBBBB..",
    ".BBBBBBB.",
    "BBB...BBB",
    "BBB...BBB",
    ".....BBB.",
    "....BBB..",
    "...BBB...",
    "...BBB...",
    "...BBB...",
    ".........",
    "...BBB...",
    "...BBB...",
};
// clang-format on

// A white speech balloon with its tail at the lower left, a blue question mark in it.
void question(Canvas& c) {
    disc(c, 16, 15, 14, kBlack);
    disc(c, 16, 15, 13, kWhite);
    for (int i = 0; i < 6; ++i) box(c, 6 + i, 26 + i, 4, 1, kBlack);
    picture(c, 12, 9, kQuestionMark, kIcon95Inks);
}

// A 3 1/2 inch disk: dark case, metal shutter, white label.
void disk(Canvas& c) {
    box(c, 4, 3, 24, 26, kBlack);
    box(c, 5, 4, 22, 24, kDark);
    box(c, 10, 4, 12, 9, kLight);   // the shutter
    box(c, 17, 5, 3, 7, kDark);     // its window
    box(c, 8, 16, 16, 12, kWhite);  // the label
    for (int line = 0; line < 3; ++line) box(c, 10, 19 + line * 3, 12, 1, kBlue);
}

// The exclamation and the information sign are the setup's own pictures.
void paint_notice(Canvas& c, int frame) {
    switch (frame) {
        case 0:
        case kQuestion: question(c); break;
        case 1:
        case kInsertDisk: disk(c); break;
        case kExclamation4:
        case kExclamation: c.sprite(kSetupIcons, 1, 0, 0); break;
        case kInformation3:
        case kInformation: c.sprite(kSetupIcons, 0, 0, 0); break;
        default: critical_stop(c); break;
    }
}

}  // namespace

void register_classic_notice_sprites(SpriteBank& bank) {
    bank.add({.name = "J95notice", .frames = kInsertDisk + 1, .w = kIconSize, .h = kIconSize, .paint = paint_notice});
}

}  // namespace rd
