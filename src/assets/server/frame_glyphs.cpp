// The server frame's small pieces: the caption glyphs (J19button1), drawn
// thin and flat as the modern system draws them, the title icons and the
// quick-access toolbar's glyphs (J19window_baricon1), the toolbar's separator
// (J19sep1) and its drop-down arrow (J19mw1).
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kGlyphW = 14, kGlyphH = 13;
constexpr int kIconSize = 16;

// clang-format off
constexpr int kGlyphBlack = make_colour(0, 0, 0);
constexpr int kGlyphGrey  = make_colour(160, 160, 160);
constexpr int kGlyphWhite = make_colour(255, 255, 255);
// clang-format on

// The glyphs are 10 px squares centred in their frame.
constexpr int kLeft = 2, kTop = 1, kSide = 10;

void cross(Canvas& c, int colour) {
    c.set_colour(colour);
    c.line(kLeft, kTop, kLeft + kSide - 1, kTop + kSide - 1);
    c.line(kLeft + kSide - 1, kTop, kLeft, kTop + kSide - 1);
}
void square(Canvas& c, int x, int y, int side, int colour) { c.rect_colour(x, y, x + side - 1, y + side - 1, colour, true); }
void dash(Canvas& c, int colour) { box(c, kLeft, kTop + kSide / 2, kSide, 1, colour); }

// Frames: 0 close greyed, 1 maximise greyed, 2 minimise greyed, 3 minimise,
// 4 maximise, 5 close, 6 unused (a close), 7 restore, 8 close on the red cell.
void paint_caption_glyph(Canvas& c, int frame) {
    switch (frame) {
        case 0: cross(c, kGlyphGrey); break;
        case 1: square(c, kLeft, kTop, kSide, kGlyphGrey); break;
        case 2: dash(c, kGlyphGrey); break;
        case 3: dash(c, kGlyphBlack); break;
        case 4: square(c, kLeft, kTop, kSide, kGlyphBlack); break;
        case 7:
            square(c, kLeft, kTop + 2, kSide - 2, kGlyphBlack);
            box(c, kLeft + 2, kTop, kSide - 2, 1, kGlyphBlack);
            box(c, kLeft + kSide - 1, kTop, 1, kSide - 2, kGlyphBlack);
            break;
        case 8: cross(c, kGlyphWhite); break;
        default: cross(c, kGlyphBlack); break;
    }
}

// clang-format off
constexpr int kFolderYellow = make_colour(255, 204, 77);
constexpr int kFolderDark   = make_colour(219, 160, 40);
constexpr int kConsoleBlue  = make_colour(1, 36, 86);
constexpr int kIseBlue      = make_colour(37, 99, 175);
constexpr int kScreenBlue   = make_colour(0, 120, 215);
constexpr int kSteel        = make_colour(110, 120, 135);
constexpr int kChartGreen   = make_colour(16, 160, 60);
constexpr int kLogRed       = make_colour(200, 40, 40);
constexpr int kPaper        = make_colour(250, 250, 250);
constexpr int kEdge         = make_colour(90, 90, 90);
// clang-format on

void folder(Canvas& c) {
    box(c, 1, 3, 6, 2, kFolderDark);
    box(c, 1, 5, 14, 9, kFolderYellow);
    box(c, 1, 13, 14, 1, kFolderDark);
}
void console_icon(Canvas& c, int fill) {
    box(c, 1, 2, 14, 12, fill);
    c.set_colour(kGlyphWhite);
    c.line(3, 5, 5, 7);
    c.line(5, 7, 3, 9);
    box(c, 7, 9, 4, 1, kGlyphWhite);
}
void page(Canvas& c) {
    box(c, 3, 1, 10, 14, kPaper);
    c.rect_colour(3, 1, 12, 14, kEdge, true);
}

// Title icons by XPICOP; 1 and 2 are the quick-access toolbar's glyphs.
void paint_title_icon(Canvas& c, int frame) {
    switch (frame) {
        case 1:  // properties: a page with a tick
            page(c);
            c.set_colour(kChartGreen);
            c.line(5, 8, 7, 10);
            c.line(7, 10, 11, 5);
            break;
        case 2:  // new folder: a folder with a sparkle
            folder(c);
            box(c, 11, 1, 1, 5, kScreenBlue);
            box(c, 9, 3, 5, 1, kScreenBlue);
            break;
        case 4: console_icon(c, kConsoleBlue); break;
        case 5:  // task manager: a chart on a window
            box(c, 1, 2, 14, 12, kPaper);
            c.rect_colour(1, 2, 14, 13, kEdge, true);
            c.set_colour(kChartGreen);
            c.line(2, 11, 5, 7);
            c.line(5, 7, 8, 9);
            c.line(8, 9, 13, 4);
            break;
        case 9: console_icon(c, kIseBlue); break;
        case 10:  // administrative tools: a gear over a folder
            folder(c);
            disc(c, 10.5, 9.5, 4, kSteel);
            disc(c, 10.5, 9.5, 1.5, kFolderYellow);
            break;
        case 11:  // control panel: a screen with sliders
            box(c, 1, 2, 14, 10, kScreenBlue);
            box(c, 4, 5, 1, 5, kGlyphWhite);
            box(c, 8, 4, 1, 6, kGlyphWhite);
            box(c, 11, 6, 1, 4, kGlyphWhite);
            box(c, 5, 13, 6, 2, kSteel);
            break;
        case 12:  // remote desktop: a screen with a link arrow
            box(c, 1, 1, 14, 10, kSteel);
            box(c, 2, 2, 12, 8, kScreenBlue);
            box(c, 5, 12, 6, 2, kSteel);
            c.set_colour(kGlyphWhite);
            c.line(5, 8, 10, 3);
            box(c, 7, 3, 4, 1, kGlyphWhite);
            box(c, 10, 3, 1, 4, kGlyphWhite);
            break;
        case 13:  // event viewer: a log with a warning mark
            page(c);
            for (int y = 4; y < 13; y += 3) box(c, 5, y, 6, 1, kEdge);
            disc(c, 11.5, 11.5, 3.5, kLogRed);
            box(c, 11, 9, 1, 3, kGlyphWhite);
            box(c, 11, 13, 1, 1, kGlyphWhite);
            break;
        default: folder(c); break;  // 3, File Explorer, and any other folder
    }
}

void paint_separator(Canvas& c, int) { box(c, 0, 0, 1, 14, make_colour(210, 210, 210)); }

void paint_drop_arrow(Canvas& c, int) {
    // A bar with a small arrow under it: the toolbar's "customise" menu.
    box(c, 0, 0, 7, 1, kGlyphBlack);
    glyph(c, 0, 2, kDownArrow, kGlyphBlack);
}

}  // namespace

void register_server_frame_sprites(SpriteBank& bank) {
    bank.add({.name = "J19button1", .frames = 9, .w = kGlyphW, .h = kGlyphH, .paint = paint_caption_glyph});
    bank.add({.name = "J19window_baricon1", .frames = 14, .w = kIconSize, .h = kIconSize, .paint = paint_title_icon});
    bank.add({.name = "J19sep1", .frames = 1, .w = 1, .h = 14, .paint = paint_separator});
    bank.add({.name = "J19mw1", .frames = 1, .w = 7, .h = 6, .paint = paint_drop_arrow});
}

}  // namespace rd
