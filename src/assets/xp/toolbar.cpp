// The XP explorer toolbar and address bar: the buttons' looks under the
// pointer and pressed (JXPwindow_toolsel1, stretched over each button), the
// round green Back and Forward, Up, Search, Folders and Views pictures
// (JXPwindow_buttontool1), the small list arrows (JXPwindow_dropdown1), the
// green Go button (JXPwindow_buttongo1), the address list's blue arrow
// button (JXPwindow_barbutton1) and the flag at the menu bar's right end
// (JXPwindow_logo).
#include <array>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

// clang-format off
constexpr int kToolW = 62, kToolH = 28, kIcon = 22;
constexpr int kGreen      = make_colour(60, 170, 70);
constexpr int kGreenDark  = make_colour(20, 110, 30);
constexpr int kGreenLight = make_colour(150, 220, 140);
constexpr int kYellow     = make_colour(250, 212, 90);
constexpr int kFolderEdge = make_colour(190, 150, 40);
constexpr int kFolderLit  = make_colour(255, 236, 160);
constexpr int kGlass      = make_colour(190, 220, 250);
constexpr int kDark       = make_colour(60, 60, 60);
constexpr int kBlue       = make_colour(50, 110, 220);
constexpr int kPaper      = make_colour(250, 250, 250);
constexpr int kHandle     = make_colour(150, 90, 40);
// clang-format on

// The looks: 0 pressed, a sunk beige face; 1 under the pointer, a pale raised
// one. The edges are two pixels deep on the far sides, so a narrow stretch
// still shows them.
void paint_tool_look(Canvas& c, int frame) {
    const bool pressed = frame == 0;
    const int face = pressed ? make_colour(225, 222, 205) : make_colour(250, 250, 247);
    const int near_edge = pressed ? make_colour(160, 157, 140) : make_colour(206, 206, 195);
    const int far_edge = pressed ? make_colour(250, 250, 247) : make_colour(190, 188, 175);
    box(c, 0, 0, kToolW, kToolH, face);
    box(c, 0, 0, kToolW, 1, near_edge);
    box(c, 0, 0, 1, kToolH, near_edge);
    box(c, kToolW - 2, 0, 2, kToolH, far_edge);
    box(c, 0, kToolH - 2, kToolW, 2, far_edge);
}

// clang-format off
constexpr std::string_view kBackArrow[] = {
    "....W....", "...WW....", "..WWWWWWW", ".WWWWWWWW", "WWWWWWWWW", ".WWWWWWWW", "..WWWWWWW", "...WW....", "....W....",
};
constexpr std::string_view kForwardArrow[] = {
    "....W....", "....WW...", "WWWWWWW..", "WWWWWWWW.", "WWWWWWWWW", "WWWWWWWW.", "WWWWWWW..", "....WW...", "....W....",
};
constexpr std::string_view kUpArrow[] = {
    "...K...", "..KGK..", ".KGGGK.", "KGGGGGK", "KKGGGKK", "..KGK..", "..KGK..", "..KKK..",
};
// clang-format on

// A round green button with its lit top and the arrow in white.
void round_button(Canvas& c, Rows arrow) {
    disc(c, 10.5, 10.5, 10.5, kGreenDark);
    disc(c, 10.5, 10.5, 9.5, kGreen);
    disc(c, 9, 7, 5, kGreenLight);
    disc(c, 10.5, 11.5, 7, kGreen);
    glyph(c, 6, 6, arrow, make_colour(255, 255, 255));
}

void folder(Canvas& c, int x, int y, int w, int h) {
    box(c, x, y, w / 2, 2, kFolderEdge);
    outlined(c, x, y + 1, w, h, kYellow);
    box(c, x + 1, y + 2, w - 2, 1, kFolderLit);
}

void paint_tool_icon(Canvas& c, int frame) {
    switch (frame) {
        case 0: round_button(c, kBackArrow); break;
        case 1: round_button(c, kForwardArrow); break;
        case 2:  // Up: a folder with a green arrow rising out of it
            folder(c, 1, 8, 18, 12);
            picture(c, 11, 1, kUpArrow, std::array{Ink{'K', kGreenDark}, Ink{'G', kGreen}});
            break;
        case 3:  // Search: a magnifying glass over a page
            outlined(c, 2, 1, 12, 16, kPaper);
            for (int y = 4; y < 14; y += 3) box(c, 4, y, 8, 1, make_colour(170, 170, 170));
            disc(c, 13, 11, 6, kDark);
            disc(c, 13, 11, 4.5, kGlass);
            disc(c, 11.5, 9.5, 1.5, make_colour(255, 255, 255));
            for (int k = 0; k < 5; ++k) box(c, 16 + k, 15 + k, 2, 2, kHandle);
            break;
        case 4:  // Folders: a folder over its tree
            folder(c, 6, 1, 15, 10);
            box(c, 3, 6, 1, 12, kDark);
            box(c, 3, 17, 6, 1, kDark);
            folder(c, 9, 11, 12, 9);
            break;
        case 5:  // Views: a sheet of small tiles
            outlined(c, 1, 2, 20, 18, kPaper);
            for (int r = 0; r < 2; ++r)
                for (int k = 0; k < 3; ++k) outlined(c, 3 + 6 * k, 5 + 7 * r, 4, 4, kBlue);
            break;
        default: break;
    }
}

void paint_dropdown(Canvas& c, int frame) {
    glyph(c, 0, 0, kDownArrow, frame == 0 ? kBlack : make_colour(80, 80, 80));
}

// Go: a green square with a white arrow.
void paint_go(Canvas& c, int) {
    box(c, 1, 0, 14, 16, kGreenDark);
    box(c, 0, 1, 16, 14, kGreenDark);
    box(c, 1, 1, 14, 14, kGreen);
    box(c, 2, 2, 12, 5, kGreenLight);
    glyph(c, 4, 4, kForwardArrow, make_colour(255, 255, 255));
}

// The address list's button: a pale blue face (deeper while pressed) with
// its dark arrow.
void paint_bar_button(Canvas& c, int frame) {
    const int face = frame == 0 ? make_colour(150, 180, 240) : make_colour(193, 211, 251);
    box(c, 0, 0, 13, 13, make_colour(177, 203, 250));
    box(c, 1, 1, 11, 11, face);
    box(c, 1, 1, 11, 4, make_colour(220, 232, 253));
    glyph(c, 3, 5, kDownArrow, make_colour(77, 97, 133));
}

// The flag at the menu bar's end: four waving panes on white.
void paint_logo(Canvas& c, int) {
    box(c, 0, 0, 34, 17, make_colour(255, 255, 255));
    constexpr int kPanes[] = {make_colour(240, 80, 30), make_colour(120, 190, 30), make_colour(0, 160, 240),
                              make_colour(255, 190, 0)};
    for (int q = 0; q < 4; ++q) {
        const int x0 = 11 + (q % 2) * 6, y0 = 2 + (q / 2) * 6;
        for (int x = 0; x < 5; ++x) box(c, x0 + x, y0 + (x == 0 || x == 4 ? 1 : 0), 1, 5, kPanes[q]);
    }
}

}  // namespace

void register_xp_toolbar_sprites(SpriteBank& bank) {
    bank.add({.name = "JXPwindow_toolsel1", .frames = 2, .w = kToolW, .h = kToolH, .paint = paint_tool_look});
    bank.add({.name = "JXPwindow_buttontool1", .frames = 6, .w = kIcon, .h = kIcon, .paint = paint_tool_icon});
    bank.add({.name = "JXPwindow_dropdown1", .frames = 2, .w = 7, .h = 4, .paint = paint_dropdown});
    bank.add({.name = "JXPwindow_buttongo1", .frames = 1, .w = 16, .h = 16, .paint = paint_go});
    bank.add({.name = "JXPwindow_barbutton1", .frames = 2, .w = 13, .h = 13, .paint = paint_bar_button});
    bank.add({.name = "JXPwindow_logo", .frames = 1, .w = 34, .h = 17, .paint = paint_logo});
}

}  // namespace rd
