// The started 2000 system's desktop pictures: the five icons of its first
// start (J2000desktopicon1: My Documents, My Computer, My Network Places,
// Recycle Bin and Internet Explorer, 32 x 32), the Start button standing up
// and held down (J2000startbutton1) and the Start menu's banner reading
// "Windows 2000 Professional" up its left side (J2000startbanner1).
#include <array>

#include "assets/classic/icon_palette.h"
#include "assets/families.h"
#include "assets/flag/waving_flag.h"

namespace rd {

namespace {

using namespace art;

constexpr int kIconSize = 32;
constexpr const char* kIcons95 = "J95desktopicon1";
constexpr const char* kLargeIcons95 = "J95newicon1";
constexpr int kNetwork95 = 18;  // J95newicon1's network

constexpr int kFolder = make_colour(255, 220, 96);
constexpr int kFolderLight = make_colour(255, 244, 176);
constexpr int kFolderDark = make_colour(176, 128, 0);
constexpr int kPaperLine = make_colour(120, 120, 200);
constexpr int kGlobeBlue = make_colour(40, 100, 220);
constexpr int kGlobeGreen = make_colour(40, 170, 60);

// A yellow folder holding a written sheet.
void my_documents(Canvas& c) {
    outlined(c, 3, 8, 12, 4, kFolder);               // the folder's tab
    outlined(c, 8, 2, 18, 20, kWhite);               // the sheet standing out of it
    for (int y = 6; y < 18; y += 3) box(c, 11, y, 12, 1, kPaperLine);
    outlined(c, 2, 11, 28, 18, kFolder);             // the folder's front
    box(c, 3, 12, 26, 1, kFolderLight);
    box(c, 3, 27, 26, 1, kFolderDark);
    box(c, 28, 12, 1, 16, kFolderDark);
}

// The network's computers before a small globe.
void my_network_places(Canvas& c) {
    c.sprite(kLargeIcons95, kNetwork95, 0, 0);
    disc(c, 25.5, 6.5, 6.0, kBlack);
    disc(c, 25.5, 6.5, 5.0, kGlobeBlue);
    box(c, 23, 3, 3, 2, kGlobeGreen);
    box(c, 25, 6, 4, 3, kGlobeGreen);
}

void my_computer(Canvas& c) { c.sprite(kIcons95, 0, 0, 0); }
void recycle_bin(Canvas& c) { c.sprite(kIcons95, 2, 0, 0); }
void internet_explorer(Canvas& c) { c.sprite(kIcons95, 3, 0, 0); }

using IconPainter = void (*)(Canvas& c);
constexpr std::array<IconPainter, 5> kDesktopIcons = {
    my_documents, my_computer, my_network_places, recycle_bin, internet_explorer,
};

void paint_desktop_icon(Canvas& c, int frame) { kDesktopIcons[static_cast<size_t>(frame)](c); }

// The Start button: 2000's raised grey button, or held down (frame 1) with
// its face one pixel lower and right, the flag and the bold "Start".
constexpr int kButtonW = 54, kButtonH = 22;

constexpr int kFace2000 = make_colour(212, 208, 200);
constexpr int kEdge2000 = make_colour(64, 64, 64);

void paint_start_button(Canvas& c, int frame) {
    const bool up = frame == 0;
    const int outer_lit = up ? kWhite : kEdge2000, outer_dark = up ? kEdge2000 : kWhite;
    box(c, 0, 0, kButtonW, kButtonH, kFace2000);
    box(c, 0, 0, kButtonW, 1, outer_lit);
    box(c, 0, 0, 1, kButtonH, outer_lit);
    box(c, 0, kButtonH - 1, kButtonW, 1, outer_dark);
    box(c, kButtonW - 1, 0, 1, kButtonH, outer_dark);
    if (up) {
        box(c, 1, kButtonH - 2, kButtonW - 2, 1, kGrey);
        box(c, kButtonW - 2, 1, 1, kButtonH - 2, kGrey);
    } else {
        box(c, 1, 1, kButtonW - 2, 1, kGrey);
        box(c, 1, 1, 1, kButtonH - 2, kGrey);
    }
    const int d = frame == 0 ? 0 : 1;
    waving_flag(c, 4 + d, 4 + d, 16, 14);
    c.set_halign(HAlign::Left);
    c.set_font("msans7b");
    c.set_colour(kBlack);
    c.text(23 + d, 5 + d, "Start");
}

// The banner as painted before it is turned a quarter: as long as the menu's
// rows, as wide as the strip beside them; dark blue fading into black, with
// "Windows" and "2000" bold in white and "Professional" in a lighter blue.
constexpr int kBannerLength = 272;
constexpr int kBannerWidth = 21;

void paint_banner(Canvas& c, int) {
    for (int x = 0; x < kBannerLength; ++x)
        box(c, x, 0, 1, kBannerWidth, blend(0, 0, 128, 0, 0, 0, x, kBannerLength - 1));
    c.set_halign(HAlign::Left);
    c.set_font("msans10b");
    c.set_colour(kWhite);
    c.text(6, 2, "Windows");
    int x = 6 + c.text_width("Windows ");
    c.text(x, 2, "2000");
    x += c.text_width("2000 ");
    c.set_font("msans10");
    c.set_colour(make_colour(160, 180, 255));
    c.text(x, 2, "Professional");
}

}  // namespace

void register_w2k_desktop_sprites(SpriteBank& bank) {
    bank.add({.name = "J2000desktopicon1", .frames = static_cast<int>(kDesktopIcons.size()), .w = kIconSize, .h = kIconSize, .paint = paint_desktop_icon});
    bank.add({.name = "J2000startbutton1", .frames = 2, .w = kButtonW, .h = kButtonH, .paint = paint_start_button});
    bank.add({.name = "J2000startbanner1", .frames = 1, .w = kBannerLength, .h = kBannerWidth, .paint = paint_banner});
}

}  // namespace rd
