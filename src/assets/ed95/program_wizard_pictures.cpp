// The side pictures of the Internet programs' setup wizards and of Install New
// Modem, on the teal panel the 95 wizards put their pictures on: a letter
// flying to the globe (J95imail1), a newspaper before it (J95inews1), two
// people meeting over it (J95nmeet1), and a computer with its modem and the
// telephone line (J95mdmd1).
#include "assets/classic/icon_palette.h"
#include "assets/classic/large_icon_art.h"
#include "assets/families.h"

namespace rd {

namespace {

using namespace art;

constexpr int kSideW = 93, kSideH = 172;
constexpr int kModemW = 125, kModemH = 225;

// clang-format off
constexpr int kPanelLine = make_colour(0, 108, 108);
constexpr int kBeige     = make_colour(224, 220, 200);
constexpr int kBeigeDark = make_colour(160, 156, 136);
constexpr int kScreen    = make_colour(0, 96, 200);
constexpr int kPaper     = make_colour(248, 248, 240);
// clang-format on

void panel(Canvas& c, int w, int h) {
    sunken_box(c, 0, 0, w, h, kTeal);
    for (int y = 3; y < h - 2; y += 4) box(c, 2, y, w - 4, 1, kPanelLine);
}

// The globe low in the picture, lit from the upper left.
void globe_below(Canvas& c, int w, int h) {
    const double r = w * 0.36;
    disc(c, w / 2.0 + 2, h - r - 14, r + 1, kBlack);
    large::globe(c, w / 2.0, h - r - 16, r);
}

void envelope(Canvas& c, int x, int y, int w, int h) {
    box(c, x, y, w, h, kBlack);
    box(c, x + 1, y + 1, w - 2, h - 2, kPaper);
    // The flap: two lines from the top corners to the middle.
    c.set_colour(kShadow);
    c.line(x + 1, y + 1, x + w / 2, y + h / 2);
    c.line(x + w - 2, y + 1, x + w / 2, y + h / 2);
    box(c, x + w - 12, y + 4, 8, 9, kRed);  // the stamp
}

void paint_mail(Canvas& c, int) {
    panel(c, kSideW, kSideH);
    globe_below(c, kSideW, kSideH);
    // The letter, and the streak it leaves flying down to the globe.
    for (int i = 0; i < 5; ++i) box(c, 16 + i * 4, 66 + i * 6, 3, 2, kWhite);
    envelope(c, 14, 22, 62, 38);
}

void paint_news(Canvas& c, int) {
    panel(c, kSideW, kSideH);
    globe_below(c, kSideW, kSideH);
    // The folded newspaper: a masthead, a headline and three columns.
    box(c, 13, 14, 66, 70, kBlack);
    box(c, 14, 15, 64, 68, kPaper);
    box(c, 18, 19, 56, 6, kBlack);
    box(c, 18, 29, 56, 3, kShadow);
    for (int col = 0; col < 3; ++col)
        for (int line = 0; line < 9; ++line) box(c, 18 + col * 19, 36 + line * 5, 16 - (line % 3 == 2) * 5, 2, kShadow);
    box(c, 37, 36, 16, 14, kScreen);  // the picture in the middle column
}

// A person, head and shoulders, centred on x.
void person(Canvas& c, int x, int y, int shirt) {
    disc(c, x, y + 30, 17, kBlack);
    disc(c, x, y + 30, 16, shirt);
    box(c, x - 18, y + 31, 37, 18, kTeal);  // cut the shoulders off flat
    disc(c, x, y + 8, 9, kBlack);
    disc(c, x, y + 8, 8, kSkin);
}

void paint_netmeeting(Canvas& c, int) {
    panel(c, kSideW, kSideH);
    globe_below(c, kSideW, kSideH);
    person(c, 27, 18, kBlue);
    person(c, 66, 18, kRed);
    // The call between them.
    for (int x = 38; x < 56; x += 4) box(c, x, 30, 2, 2, kYellow);
}

void paint_modem(Canvas& c, int) {
    panel(c, kModemW, kModemH);
    // The monitor on its case.
    raised_box(c, 22, 30, 80, 66);
    box(c, 23, 31, 78, 64, kBeige);
    box(c, 29, 37, 66, 50, kBlack);
    box(c, 31, 39, 62, 46, kScreen);
    box(c, 54, 96, 16, 6, kBeigeDark);
    box(c, 14, 102, 96, 26, kBeige);
    box(c, 14, 127, 96, 1, kBeigeDark);
    box(c, 24, 110, 28, 3, kBlack);
    box(c, 98, 120, 4, 2, kGreen);
    // The modem beside it, its lamps lit, and the cable to the wall.
    box(c, 20, 150, 72, 20, kBlack);
    box(c, 21, 151, 70, 17, kBeige);
    box(c, 21, 166, 70, 2, kBeigeDark);
    for (int i = 0; i < 6; ++i) box(c, 28 + i * 9, 161, 4, 2, i < 3 ? kRed : kShadow);
    c.set_colour(kBlack);
    c.line(91, 160, 104, 160);
    c.line(104, 160, 104, 196);
    // The telephone the line goes on to: the handset on its base, the dial.
    box(c, 84, 194, 36, 8, kBlack);
    box(c, 85, 195, 34, 6, kDark);
    box(c, 88, 202, 28, 16, kBlack);
    box(c, 89, 203, 26, 14, kLight);
    disc(c, 102, 210, 5, kWhite);
    disc(c, 102, 210, 2, kBlack);
}

}  // namespace

void register_win95_program_wizard_pictures(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "J95imail1", .w = kSideW,  .h = kSideH,  .paint = paint_mail});
    bank.add({.name = "J95inews1", .w = kSideW,  .h = kSideH,  .paint = paint_news});
    bank.add({.name = "J95nmeet1", .w = kSideW,  .h = kSideH,  .paint = paint_netmeeting});
    bank.add({.name = "J95mdmd1",  .w = kModemW, .h = kModemH, .paint = paint_modem});
    // clang-format on
}

}  // namespace rd
