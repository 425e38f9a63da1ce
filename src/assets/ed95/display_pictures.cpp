// The pictures of Display Properties: the monitor showing the desktop's teal
// (J95disprop1) and the desktop on it at the Settings page (J95disprop2), the
// Energy Star mark (J95scrstk1), the Appearance preview of the window parts
// (J95app1), its colour button (J95appcol1) and bold and italic buttons
// (J95appbold1), the colour strip of the palette (J95palette1) and the
// desktop area's slider (J95res1).
#include <cmath>
#include <string_view>

#include "assets/classic/icon_palette.h"
#include "assets/families.h"
#include "look/pieces.h"

namespace rd {

namespace {

using namespace art;

constexpr const char* kCaptionButtons = "J95bbar1";
constexpr int kCloseButton = 1, kMaximiseButton = 3, kMinimiseButton = 5;  // frames of J95bbar1

// ---- The monitor -------------------------------------------------------------------

constexpr int kMonitorW = 138, kMonitorH = 132;
constexpr int kScreenX = 14, kScreenY = 15, kScreenW = 110, kScreenH = 82;

void paint_monitor(Canvas& c, int) {
    raised_box(c, 0, 0, kMonitorW, 108);
    sunken_box(c, kScreenX - 2, kScreenY - 2, kScreenW + 4, kScreenH + 4, kTeal);
    box(c, 118, 100, 4, 2, kGreen);  // the power lamp
    // The neck and the foot.
    box(c, 52, 108, 34, 8, kShadow);
    box(c, 53, 108, 32, 7, kFace);
    raised_box(c, 30, 116, 78, 14);
}

// The desktop as the monitor shows it at the Settings page: a window on the
// teal, the taskbar along the bottom.
void paint_small_desktop(Canvas& c, int) {
    box(c, 0, 0, kScreenW, kScreenH, kTeal);
    raised_box(c, 14, 10, 70, 46);
    box(c, 16, 12, 66, 7, kNavy);
    box(c, 76, 13, 5, 5, kFace);
    box(c, 16, 20, 66, 34, kWhite);
    box(c, 0, kScreenH - 9, kScreenW, 9, kFace);
    box(c, 0, kScreenH - 9, kScreenW, 1, kWhite);
    raised_box(c, 1, kScreenH - 8, 18, 7);
    box(c, 3, kScreenH - 6, 4, 3, kRed);  // the flag's corner on the Start button
}

// ---- The Energy Star mark -----------------------------------------------------------

constexpr int kStarW = 58, kStarH = 32;

void paint_energy_star(Canvas& c, int) {
    box(c, 0, 0, kStarW, kStarH, kWhite);
    outlined(c, 0, 0, kStarW, kStarH, kWhite);
    // The swoosh over the word, and the star it ends in.
    c.set_colour(make_colour(0, 128, 192));
    for (double t = 0; t < 1.0; t += 0.01) {
        const int x = 4 + static_cast<int>(t * 40), y = 18 - static_cast<int>(std::sin(t * 3.1) * 12);
        c.fill_box(x, y, 2, 2);
    }
    for (int i = 0; i < 5; ++i) {
        const double a = -1.5708 + i * 2.513;
        c.line(47, 9, 47 + static_cast<int>(std::cos(a) * 7), 9 + static_cast<int>(std::sin(a) * 7));
    }
    c.set_font("sans7b");
    c.set_colour(make_colour(0, 128, 192));
    c.text(8, 19, "energy");
}

// ---- The Appearance preview --------------------------------------------------------

constexpr int kPreviewW = 262, kPreviewH = 141;

void caption_buttons(Canvas& c, int right, int y) {
    c.sprite(kCaptionButtons, kMinimiseButton, right - 48, y);
    c.sprite(kCaptionButtons, kMaximiseButton, right - 34, y);
    c.sprite(kCaptionButtons, kCloseButton, right - 18, y);
}

void preview_window(Canvas& c, int x, int y, int w, int h, std::string_view title, int bar, int title_colour) {
    raised_box(c, x, y, w, h);
    box(c, x + 3, y + 3, w - 6, 16, bar);
    c.set_font("sans8b");
    c.set_colour(title_colour);
    c.text(x + 6, y + 6, title);
    caption_buttons(c, x + w - 3, y + 5);
}

void paint_appearance(Canvas& c, int) {
    box(c, 0, 0, kPreviewW, kPreviewH, kTeal);
    preview_window(c, 8, 6, 214, 70, "Inactive Window", kGrey, kLight);
    preview_window(c, 16, 28, 230, 104, "Active Window", kNavy, kWhite);
    // The menu bar: a plain row, a greyed one and the selected one.
    c.set_font("sans7");
    c.set_colour(kBlack);
    c.text(24, 50, "Normal");
    embossed_text(c, look95::kLook95, 62, 50, "Disabled");
    box(c, 104, 48, 42, 12, kNavy);
    c.set_colour(kWhite);
    c.text(107, 50, "Selected");
    // The window's text and its scroll bar.
    sunken_box(c, 20, 62, 222, 66, kWhite);
    c.set_colour(kBlack);
    c.text(26, 67, "Window Text");
    box(c, 228, 64, 12, 62, kInnerLight);
    raised_box(c, 228, 64, 12, 12);
    raised_box(c, 228, 114, 12, 12);
    // The message box over them.
    preview_window(c, 56, 80, 150, 56, "Message Box", kNavy, kWhite);
    c.set_font("sans7");
    c.set_colour(kBlack);
    c.text(62, 103, "Message Text");
    raised_box(c, 150, 114, 46, 16);
    c.text(166, 118, "OK");
}

// ---- The Appearance page's small buttons --------------------------------------------

constexpr int kColourButtonW = 34, kColourButtonH = 17;
constexpr int kStyleButtonW = 16, kStyleButtonH = 17;

// clang-format off
constexpr std::string_view kDownArrow[] = {
    "KKKKKKK",
    ".KKKKK.",
    "..KKK..",
    "...K...",
};
constexpr std::string_view kBold[] = {
    "KKKKK.",
    "KK..KK",
    "KK..KK",
    "KKKKK.",
    "KK..KK",
    "KK..KK",
    "KKKKK.",
};
constexpr std::string_view kItalic[] = {
    "..KKKK",
    "...KK.",
    "...KK.",
    "..KK..",
    "..KK..",
    ".KK...",
    "KKKK..",
};
// clang-format on

// Frame 0 the desktop's teal, frame 1 greyed with no colour.
void paint_colour_button(Canvas& c, int frame) {
    raised_box(c, 0, 0, kColourButtonW, kColourButtonH);
    if (frame == 0) {
        outlined(c, 4, 4, 16, 9, kTeal);
        glyph(c, 23, 7, kDownArrow, kBlack);
    } else {
        embossed_glyph(c, 23, 7, kDownArrow);
    }
}

void paint_style_button(Canvas& c, int frame) {
    raised_box(c, 0, 0, kStyleButtonW, kStyleButtonH);
    embossed_glyph(c, 5, 5, frame == 0 ? Rows(kBold) : Rows(kItalic));
}

// ---- The Settings page: palette and desktop area ------------------------------------

constexpr int kPaletteW = 116, kPaletteH = 12;

// The spectrum from red through green and blue back to red, as the palette
// of thousands of colours shows it.
void paint_palette(Canvas& c, int) {
    sunken_box(c, 0, 0, kPaletteW, kPaletteH, kBlack);
    const int inner = kPaletteW - 4;
    for (int i = 0; i < inner; ++i) {
        const double h = 6.0 * i / inner;
        const double f = h - std::floor(h);
        const int up = static_cast<int>(255 * f), down = 255 - up;
        const int sector = static_cast<int>(h);
        const int rgb[6][3] = {{255, up, 0}, {down, 255, 0}, {0, 255, up}, {0, down, 255}, {up, 0, 255}, {255, 0, down}};
        const int* col = rgb[sector % 6];
        box(c, 2 + i, 2, 1, kPaletteH - 4, make_colour(col[0], col[1], col[2]));
    }
}

constexpr int kSliderW = 62, kSliderH = 20;

// The track, its ticks, and the thumb at the left: the smallest area.
void paint_slider(Canvas& c, int) {
    sunken_box(c, 2, 6, kSliderW - 4, 4, kFace);
    for (int t = 0; t < 4; ++t) box(c, 5 + t * 17, 15, 1, 3, kBlack);
    raised_box(c, 1, 0, 10, 16);
}

}  // namespace

void register_win95_display_pictures(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "J95disprop1", .w = kMonitorW,      .h = kMonitorH,      .paint = paint_monitor});
    bank.add({.name = "J95disprop2", .w = kScreenW,       .h = kScreenH,       .paint = paint_small_desktop});
    bank.add({.name = "J95scrstk1",  .w = kStarW,         .h = kStarH,         .paint = paint_energy_star});
    bank.add({.name = "J95app1",     .w = kPreviewW,      .h = kPreviewH,      .paint = paint_appearance});
    bank.add({.name = "J95appcol1",  .frames = 2, .w = kColourButtonW, .h = kColourButtonH, .paint = paint_colour_button});
    bank.add({.name = "J95appbold1", .frames = 2, .w = kStyleButtonW,  .h = kStyleButtonH,  .paint = paint_style_button});
    bank.add({.name = "J95palette1", .w = kPaletteW,      .h = kPaletteH,      .paint = paint_palette});
    bank.add({.name = "J95res1",     .w = kSliderW,       .h = kSliderH,       .paint = paint_slider});
    // clang-format on
}

}  // namespace rd
