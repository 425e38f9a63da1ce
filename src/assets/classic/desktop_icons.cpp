// The six 95 desktop icons (32 x 32), some of which NT 4.0's desktop pictures
// borrow: My Computer, Inbox, Recycle Bin, The Internet, Online Services and
// The Microsoft Network. Frames 0-5 as shown,
// 6-11 the same icons selected: half their pixels in the selection blue.
#include <array>

#include "assets/classic/large_icon_art.h"
#include "assets/families.h"

namespace rd {

namespace {

using namespace art;
using namespace art::large;

constexpr int kIcons = 6;

// The desktop icons' own greens, softer than the icon palette's.
constexpr int kIconGreen = make_colour(0, 160, 0);
constexpr int kIconDarkGreen = make_colour(0, 96, 0);
constexpr int kFolder = make_colour(255, 255, 128);
constexpr int kFolderLight = make_colour(255, 255, 224);
constexpr int kFolderDark = make_colour(160, 160, 0);

void my_computer(Canvas& c) {
    outlined(c, 4, 1, 24, 20, kLight);            // monitor
    box(c, 5, 2, 22, 1, kWhite);                  // its lit top edge
    box(c, 5, 2, 1, 18, kWhite);
    box(c, 26, 2, 1, 18, kGrey);                  // its shaded right edge
    outlined(c, 7, 4, 18, 13, kTeal);             // the screen, showing the desktop
    box(c, 9, 6, 5, 1, kCyan);                    // a glint
    box(c, 22, 18, 2, 1, kIconGreen);             // power light
    box(c, 12, 21, 8, 2, kGrey);                  // stand
    outlined(c, 2, 23, 28, 7, kLight);            // system unit
    box(c, 3, 24, 26, 1, kWhite);
    box(c, 18, 26, 8, 1, kBlack);                 // floppy slot
    box(c, 5, 26, 2, 1, kIconGreen);
}

void inbox(Canvas& c) {
    // A letter standing in an open tray.
    outlined(c, 7, 3, 19, 14, kWhite);
    c.set_colour(kBlack);
    c.line(7, 3, 16, 11);
    c.line(25, 3, 16, 11);
    box(c, 21, 5, 3, 3, kRed);                    // the stamp
    outlined(c, 2, 13, 28, 4, kLight);            // the tray's back rim
    outlined(c, 2, 16, 28, 12, make_colour(128, 160, 224));
    box(c, 3, 17, 26, 1, kWhite);
    box(c, 3, 26, 26, 1, kNavy);
    box(c, 9, 20, 14, 3, kNavy);                  // the tray's hand hold
}

void recycle_bin(Canvas& c) {
    // A wire basket, wider at the top, with the recycling arrows on it.
    for (int y = 6; y < 30; ++y) {
        const int inset = (y - 6) / 6;
        box(c, 5 + inset, y, 22 - 2 * inset, 1, kLight);
        c.set_colour(kBlack);
        c.pixel(5 + inset, y);
        c.pixel(26 - inset, y);
        for (int x = 8 + inset; x < 25 - inset; x += 4) {
            c.set_colour(kGrey);
            c.pixel(x, y);
        }
    }
    outlined(c, 3, 3, 26, 4, kWhite);             // the rim
    box(c, 6, 29, 20, 1, kBlack);
    c.set_colour(kIconGreen);
    c.line(11, 19, 15, 12);
    c.line(15, 12, 19, 19);
    c.line(11, 20, 20, 20);
    box(c, 14, 11, 3, 2, kIconDarkGreen);
    box(c, 19, 18, 2, 3, kIconDarkGreen);
    box(c, 10, 19, 2, 3, kIconDarkGreen);
}

void the_internet(Canvas& c) {
    disc(c, 16, 15, 14, kBlack);
    disc(c, 16, 15, 13, kBlue);
    // Land.
    disc(c, 11, 10, 5, kIconGreen);
    disc(c, 14, 13, 3, kIconGreen);
    disc(c, 22, 19, 5, kIconGreen);
    disc(c, 19, 24, 3, kIconGreen);
    disc(c, 23, 8, 2, kIconGreen);
    disc(c, 10, 10, 2, kIconDarkGreen);
    disc(c, 23, 20, 2, kIconDarkGreen);
    disc(c, 11, 8, 1.5, kWhite);                  // a highlight
}

void online_services(Canvas& c) {
    // The desktop's Online Services folder: a yellow folder with a small globe.
    outlined(c, 2, 6, 12, 5, kFolder);            // the tab
    outlined(c, 2, 9, 26, 19, kFolder);
    box(c, 3, 10, 24, 1, kFolderLight);
    box(c, 3, 26, 24, 1, kFolderDark);
    box(c, 26, 10, 1, 17, kFolderDark);
    disc(c, 22, 21, 8, kBlack);
    disc(c, 22, 21, 7, kBlue);
    disc(c, 19, 18, 3, kIconGreen);
    disc(c, 25, 24, 3, kIconGreen);
    disc(c, 19, 17, 1, kWhite);                   // a highlight
}

void microsoft_network(Canvas& c) {
    // A ring in the network's colours around a white hub.
    disc(c, 16, 16, 14, kBlack);
    disc(c, 16, 16, 13, kYellow);
    c.set_colour(kRed);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double dx = x + 0.5 - 16, dy = y + 0.5 - 16;
            if (dx * dx + dy * dy > 169) continue;
            if (dx >= 0 && dy < 0) c.set_colour(kRed);
            else if (dx >= 0) c.set_colour(kIconGreen);
            else if (dy >= 0) c.set_colour(kBlue);
            else continue;
            c.pixel(x, y);
        }
    disc(c, 16, 16, 7, kBlack);
    disc(c, 16, 16, 6, kWhite);
    disc(c, 14, 14, 2, kLight);
}

using IconPainter = void (*)(Canvas& c);

constexpr std::array<IconPainter, kIcons> kDesktopIcons = {
    my_computer, inbox, recycle_bin, the_internet, online_services, microsoft_network,
};

// The 95 look of a selected icon: every other pixel of the picture in the
// selection colour.
void select(Canvas& c) {
    const Bitmap& b = c.screen();
    c.set_colour(kSelectionBlue);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if ((x + y) % 2 == 0 && (b.at(x, y) >> 24) != 0) c.pixel(x, y);
}

void paint_desktop_icon(Canvas& c, int frame) {
    kDesktopIcons[static_cast<size_t>(frame % kIcons)](c);
    if (frame >= kIcons) select(c);
}

}  // namespace

void register_classic_desktop_icon_sprites(SpriteBank& bank) {
    bank.add({.name = "J95desktopicon1", .frames = 2 * kIcons, .w = kSize, .h = kSize, .paint = paint_desktop_icon});
}

}  // namespace rd
