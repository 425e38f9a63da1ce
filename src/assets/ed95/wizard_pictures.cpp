// The side pictures of the 95 installing wizards: the Add Printer Wizard's
// printers on their teal panel (J95printstck1), The Microsoft Network's sky
// with its logo (J95msn1) and the Internet Connection Wizard's computer
// reaching the world down a telephone line (J95getconn1).
#include <cmath>

#include "assets/classic/icon_palette.h"
#include "assets/families.h"

namespace rd {

namespace {

using namespace art;

// clang-format off
constexpr int kPanelTeal  = make_colour(0, 128, 128);
constexpr int kPanelLines = make_colour(0, 104, 104);
constexpr int kBeige      = make_colour(224, 220, 200);
constexpr int kBeigeDark  = make_colour(160, 156, 136);
constexpr int kScreen     = make_colour(0, 96, 200);
constexpr int kSkyTop     = make_colour(0, 32, 128);

constexpr int kPrintersW = 126, kPrintersH = 232;
constexpr int kMsnW      = 93,  kMsnH      = 206;
constexpr int kConnectW  = 91,  kConnectH  = 212;
// clang-format on

// The teal panel the wizards put their pictures on, sunken into the page.
void teal_panel(Canvas& c, int w, int h) {
    sunken_box(c, 0, 0, w, h, kPanelTeal);
    for (int y = 3; y < h - 2; y += 4) box(c, 2, y, w - 4, 1, kPanelLines);
}

// A desk printer w wide: the sheet in its feeder, the body, the paper slot,
// its panel with the lamp, and the page it has printed.
void printer(Canvas& c, int x, int y, int w) {
    const int body_h = w / 2;
    box(c, x + w / 5, y, w * 3 / 5, body_h / 2 + 2, kWhite);  // the sheet in the feeder
    box(c, x + w / 5, y, w * 3 / 5, 1, kBeigeDark);
    const int by = y + body_h / 2;
    box(c, x, by, w, body_h, kBeige);
    box(c, x, by + body_h - 1, w, 1, kBeigeDark);
    box(c, x + w - 1, by, 1, body_h, kBeigeDark);
    box(c, x + 6, by + 6, w - 12, 4, kBeigeDark);  // the paper slot
    box(c, x + w - 16, by + body_h - 10, 10, 4, kBlack);  // the panel
    box(c, x + w - 22, by + body_h - 9, 3, 2, kGreen);    // its lamp
    box(c, x + 8, by + body_h, w - 16, body_h / 2, kWhite);  // the printed page
    for (int line = 0; line < body_h / 8; ++line)
        box(c, x + 13, by + body_h + 4 + line * 5, w - 30 - (line % 2) * 10, 2, kShadow);
}

// Two printers, one behind the other, and the cable that joins them to the computer.
void paint_printers(Canvas& c, int) {
    teal_panel(c, kPrintersW, kPrintersH);
    printer(c, 30, 30, 76);
    printer(c, 14, 112, 96);
    box(c, 62, 210, 2, 16, kBlack);
    box(c, 62, 224, 40, 2, kBlack);
}

// The sky of The Microsoft Network, its four-coloured mark and its name.
void paint_msn(Canvas& c, int) {
    sunken_box(c, 0, 0, kMsnW, kMsnH, kSkyTop);
    for (int y = 2; y < kMsnH - 2; ++y) {
        const double t = static_cast<double>(y) / kMsnH;
        // From the deep blue at the top to a light sky at the bottom.
        const auto mix = [t](int top, int bottom) { return static_cast<int>(top + (bottom - top) * t); };
        box(c, 2, y, kMsnW - 4, 1, make_colour(mix(0, 64), mix(32, 160), mix(128, 255)));
    }
    // The mark: four wings about a centre, as the network's logo had them.
    const double cx = kMsnW / 2.0, cy = 70;
    disc(c, cx - 12, cy - 12, 13, kRed);
    disc(c, cx + 12, cy - 12, 13, kGreen);
    disc(c, cx - 12, cy + 12, 13, kBlue);
    disc(c, cx + 12, cy + 12, 13, kYellow);
    disc(c, cx, cy, 7, kWhite);
    c.set_font("sans10b");
    c.set_colour(kWhite);
    c.text(10, 120, "The");
    c.text(10, 136, "Microsoft");
    c.text(10, 152, "Network");
}

// A computer whose screen shows the globe, its modem and the line to the world.
void paint_connection(Canvas& c, int) {
    teal_panel(c, kConnectW, kConnectH);
    // The globe over it all.
    disc(c, 46, 48, 27, kBlack);
    disc(c, 46, 48, 26, kBlue);
    disc(c, 38, 40, 10, kDarkGreen);
    disc(c, 56, 58, 9, kDarkGreen);
    disc(c, 52, 34, 5, kDarkGreen);
    c.set_colour(kCyan);
    for (double a = 0; a < 6.283; a += 0.02) c.pixel(static_cast<int>(46 + 26 * std::cos(a)), static_cast<int>(48 + 10 * std::sin(a)));
    // The line down to the computer.
    for (int y = 76; y < 112; y += 2) box(c, 45, y, 2, 1, kYellow);
    // The monitor.
    raised_box(c, 14, 112, 64, 50);
    box(c, 15, 113, 62, 48, kBeige);
    box(c, 20, 117, 52, 38, kBlack);
    box(c, 22, 119, 48, 34, kScreen);
    disc(c, 46, 136, 11, kBlue);
    disc(c, 42, 132, 4, kGreen);
    box(c, 38, 162, 16, 5, kBeigeDark);  // the stand
    // The modem beside the keyboard.
    box(c, 10, 170, 72, 12, kBeige);
    for (int key = 0; key < 11; ++key) box(c, 13 + key * 6, 173, 4, 2, kBeigeDark);
    box(c, 22, 188, 48, 10, kDark);
    for (int lamp = 0; lamp < 5; ++lamp) box(c, 26 + lamp * 8, 192, 3, 2, lamp == 2 ? kRed : kGreen);
}

}  // namespace

void register_win95_wizard_pictures(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "J95printstck1", .w = kPrintersW, .h = kPrintersH, .paint = paint_printers});
    bank.add({.name = "J95msn1",       .w = kMsnW,      .h = kMsnH,      .paint = paint_msn});
    bank.add({.name = "J95getconn1",   .w = kConnectW,  .h = kConnectH,  .paint = paint_connection});
    // clang-format on
}

}  // namespace rd
