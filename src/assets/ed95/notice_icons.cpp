// The icons of the 95 desktop's message boxes that the setup's set
// (J95setupicon1: information, exclamation) does not hold: J95notice with the
// question balloon (0 and 6), the disk to insert (1), the critical stop (2),
// and for NT 4.0's boxes the information balloon (3 and 7) and the
// exclamation (4 and 5); the hourglass a box shows while the system is busy
// (J95hourglass); and the stop sign NT 4.0's setup shows in its refusals
// (J2000devices1 frame 6, every frame the same sign).
#include <string_view>

#include "assets/ed95/icon_palette.h"
#include "assets/families.h"

namespace rd {

namespace {

using namespace art;

constexpr int kIconSize = 32;
constexpr int kHourglassW = 16, kHourglassH = 24;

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

constexpr std::string_view kHourglass[] = {
    "KKKKKKKKKKKKKKKK",
    ".KWWWWWWWWWWWWK.",
    ".KKKKKKKKKKKKKK.",
    "..KYYYYYYYYYYK..",
    "..KYYYYYYYYYYK..",
    "..KWYYYYYYYYWK..",
    "...KWYYYYYYWK...",
    "....KWYYYYWK....",
    ".....KWYYWK.....",
    "......KYYK......",
    "......KWWK......",
    "......KWWK......",
    ".....KWWYWK.....",
    "....KWWWYWWK....",
    "...KWWWWYWWWK...",
    "..KWWWWYYYWWWK..",
    "..KWWWYYYYYWWK..",
    "..KWWYYYYYYYWK..",
    "..KYYYYYYYYYYK..",
    "..KYYYYYYYYYYK..",
    ".KKKKKKKKKKKKKK.",
    ".KWWWWWWWWWWWWK.",
    "KKKKKKKKKKKKKKKK",
    "................",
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

// A red disc with a white cross, edged in dark red.
void critical_stop(Canvas& c) {
    disc(c, 16, 16, 14, kMaroon);
    disc(c, 16, 16, 13, kRed);
    c.set_colour(kWhite);
    for (int d = -1; d <= 1; ++d) {
        c.line(10 + d, 10, 22 + d, 22);
        c.line(22 + d, 10, 10 + d, 22);
    }
}

// A yellow triangle edged in black, a black "!" in it.
void exclamation(Canvas& c) {
    for (int row = 0; row < 28; ++row) {
        const int half = row / 2;
        box(c, 15 - half, 2 + row, 2 * half + 2, 1, kYellow);
        box(c, 15 - half, 2 + row, 1, 1, kBlack);
        box(c, 16 + half, 2 + row, 1, 1, kBlack);
    }
    box(c, 2, 29, 28, 1, kBlack);
    box(c, 15, 10, 2, 12, kBlack);
    box(c, 15, 24, 2, 3, kBlack);
}

// The white speech balloon with a blue "i".
void information(Canvas& c) {
    disc(c, 16, 15, 14, kBlack);
    disc(c, 16, 15, 13, kWhite);
    for (int i = 0; i < 6; ++i) box(c, 6 + i, 26 + i, 4, 1, kBlack);
    box(c, 14, 7, 4, 3, kBlue);
    box(c, 13, 12, 5, 2, kBlue);
    box(c, 14, 14, 4, 8, kBlue);
    box(c, 12, 22, 8, 2, kBlue);
}

void paint_notice(Canvas& c, int frame) {
    switch (frame) {
        case 0:
        case 6: question(c); break;
        case 1: disk(c); break;
        case 2: critical_stop(c); break;
        case 4:
        case 5: exclamation(c); break;
        default: information(c); break;
    }
}

void paint_stop(Canvas& c, int) { critical_stop(c); }

void paint_hourglass(Canvas& c, int) { picture(c, 0, 0, kHourglass, kIcon95Inks); }

}  // namespace

void register_win95_notice_sprites(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "J95notice",    .frames = 8, .w = kIconSize,   .h = kIconSize,   .paint = paint_notice});
    bank.add({.name = "J2000devices1", .frames = 7, .w = kIconSize,   .h = kIconSize,   .paint = paint_stop});
    bank.add({.name = "J95hourglass",              .w = kHourglassW, .h = kHourglassH, .paint = paint_hourglass});
    // clang-format on
}

}  // namespace rd
