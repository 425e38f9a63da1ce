// The pictures of the 95 accessories and media players: the splash screens of
// Imaging, HyperTerminal and WordPad (J95imsplash1, J95hypsplash1,
// J95wsplash1), the toolbars of Imaging and HyperTerminal (J95imgtool1,
// J95hyptool1), WordPad's toolbar, format bar and ruler (J95wtool1), the
// Phone Dialer's keypad (J95dial1), and the faces of Media Player (J95mp1)
// and CD Player (J95cp1).
#include <span>
#include <string_view>

#include "assets/classic/icon_palette.h"
#include "assets/classic/program_art.h"
#include "assets/families.h"

namespace rd {

namespace {

using namespace art;

// Draws nine fixed pictures and registers each by name with its size and painter. A painter takes
// nothing but the canvas: it lays down backgrounds first, then shapes, stock icons and text over
// them, so the order of calls decides what stays visible. Toolbars come from tables of tools
// passed to a shared routine, while small helpers draw the repeated fields. Positions are literal
// pixels, many of them tied to the size constants, so a changed size usually means checking the
// painter too.
constexpr const char* kLargeIcons = "J95newicon1";
constexpr const char* kArrows = "J95ddbutton1";

// clang-format off
constexpr int kSkyTop    = make_colour(0, 0, 128);
constexpr int kLedGreen  = make_colour(0, 255, 0);
constexpr int kDimGreen  = make_colour(0, 96, 0);
// clang-format on

// The small icons the toolbars share.
constexpr int kNewPage = 13, kOpenFolder = 22, kSaveDisk = 5, kPrinter = 1, kFind = 40, kPhone = 11,
              kTransfer = 50, kProperties = 48, kPictureFile = 46;

// clang-format off
constexpr Tool kImagingTools[] = {
    {.icon = kNewPage}, {.icon = kOpenFolder}, {.icon = kSaveDisk}, {.icon = kPrinter}, {.gap = true},
    {.glyph = kScissors}, {.glyph = kCopy}, {.glyph = kPaste}, {.glyph = kUndo}, {.gap = true},
    {.icon = kFind}, {.glyph = kRotate}, {.icon = kPictureFile},
};
constexpr Tool kTerminalTools[] = {
    {.icon = kNewPage}, {.icon = kOpenFolder}, {.gap = true},
    {.icon = kPhone}, {.glyph = kHangUp}, {.gap = true},
    {.icon = kTransfer}, {.icon = kTransfer}, {.gap = true},
    {.icon = kProperties},
};
constexpr Tool kWordPadTools[] = {
    {.icon = kNewPage}, {.icon = kOpenFolder}, {.icon = kSaveDisk}, {.gap = true},
    {.icon = kPrinter}, {.icon = kFind}, {.gap = true},
    {.glyph = kScissors}, {.glyph = kCopy}, {.glyph = kPaste}, {.glyph = kUndo},
};
// paint_wordpad_bars cuts this table by position: entries 0 to 2 go beside the fields and entries
// 4 to 7 on the row below, with the gap at 3 dropped. Adding or removing an entry before the gap
// means changing both cuts.
constexpr Tool kFormatTools[] = {
    {.glyph = kBold}, {.glyph = kItalic}, {.glyph = kUnderline}, {.gap = true},
    {.glyph = kAlignLeft}, {.glyph = kAlignCentre}, {.glyph = kAlignRight}, {.glyph = kBullets},
};
// clang-format on

// ---- Toolbars ------------------------------------------------------------------------

constexpr int kImagingToolbarW = 457, kTerminalToolbarW = 457;
constexpr int kWordPadBarsW = 368, kWordPadBarsH = 84;

void paint_imaging_toolbar(Canvas& c, int) {
    box(c, 0, 0, kImagingToolbarW, kToolbarH, kFace);
    toolbar(c, 2, 0, kImagingTools);
}

void paint_terminal_toolbar(Canvas& c, int) {
    box(c, 0, 0, kTerminalToolbarW, kToolbarH, kFace);
    toolbar(c, 2, 0, kTerminalTools);
}

// A drop-down field of the format bar: white, its text, its arrow.
void format_field(Canvas& c, int x, int y, int w, std::string_view text) {
    sunken_box(c, x, y, w, 20, kWhite);
    c.set_font("sans7");
    c.set_colour(kBlack);
    c.text(x + 4, y + 5, text);
    // The arrow goes 14 pixels in from the field's right edge: the 128 wide font field at x 2 has
    // it at 116. It is drawn last so that it stays on top of a long text.
    c.sprite(kArrows, 0, x + w - 14, y + 4);
}

// The toolbar, the format bar (font, size, script, styles) and the ruler.
void paint_wordpad_bars(Canvas& c, int) {
    box(c, 0, 0, kWordPadBarsW, kWordPadBarsH, kFace);
    toolbar(c, 2, 0, kWordPadTools);
    // A dark line directly above a light one reads as a groove between the toolbar and the format
    // bar.
    box(c, 0, 25, kWordPadBarsW, 1, kShadow);
    box(c, 0, 26, kWordPadBarsW, 1, kWhite);
    // The fields stand 4 pixels apart (2 + 128 = 130, then 134; 134 + 36 = 170, then 174), and the
    // last ends at 242, just before the style buttons at 248.
    format_field(c, 2, 29, 128, "Times New Roman");
    format_field(c, 134, 29, 36, "10");
    format_field(c, 174, 29, 68, "Western");
    toolbar(c, 248, 28, std::span<const Tool>(kFormatTools).first(3));
    // The alignment buttons start a row of their own, sharing it with the ruler, which begins at x
    // 96.
    toolbar(c, 2, 52, std::span<const Tool>(kFormatTools).subspan(4));
    // The ruler: a white strip with its inch marks and numbers.
    sunken_box(c, 96, 56, kWordPadBarsW - 100, 20, kWhite);
    c.set_font("msans5");
    c.set_colour(kBlack);
    // Marks come every 12 pixels and eight make an inch. With a width of 368 the loop runs i from
    // 0 to 21, so the last mark is at x 352, inside the strip that ends at 364.
    for (int i = 0; i * 12 < kWordPadBarsW - 104; ++i) {
        const int x = 100 + i * 12;
        // The height is also taken off the y, so long and short marks all end on the same bottom
        // row.
        box(c, x, 70 - (i % 8 == 0 ? 4 : i % 4 == 0 ? 3 : 1), 1, i % 8 == 0 ? 4 : i % 4 == 0 ? 3 : 1, kBlack);
        // Mark 8 gives "1" and mark 16 gives "2". Mark 0 has to be skipped, as its index would
        // wrap to a huge value and substr would throw; it would also throw from mark 40, once the
        // bars are wider than 584.
        if (i % 8 == 0 && i > 0) c.text(x - 2, 58, std::string_view("123").substr(static_cast<size_t>(i / 8 - 1), 1));
    }
}

// ---- Splash screens --------------------------------------------------------------------

constexpr int kImagingSplashW = 212, kImagingSplashH = 220;
constexpr int kTerminalSplashW = 465, kTerminalSplashH = 320;
constexpr int kWordPadSplashW = 361, kWordPadSplashH = 253;

void paint_imaging_splash(Canvas& c, int) {
    // Captions above the 150 passed here are white and those below it black; the other two
    // splashes pair their own value with their text in the same way.
    splash_card(c, kImagingSplashW, kImagingSplashH, 150, kSkyTop);
    // A photograph held under the lens.
    box(c, 40, 24, 96, 74, kBlack);
    box(c, 42, 26, 92, 70, make_colour(120, 180, 255));
    box(c, 42, 70, 92, 26, kDarkGreen);
    disc(c, 112, 44, 8, kYellow);
    disc(c, 140, 92, 22, kBlack);
    // The smaller disc leaves a 3 pixel black rim, and being drawn after the photograph it hides
    // the corner under the lens.
    disc(c, 140, 92, 19, make_colour(200, 230, 255));
    box(c, 155, 110, 22, 6, kBrown);
    c.set_font("sans8b");
    c.set_colour(kWhite);
    c.text(20, 126, "Imaging");
    c.set_font("sans7");
    c.text(20, 141, "for Windows 95");
    c.set_colour(kBlack);
    c.text(14, 166, "Version 1.0");
    c.text(14, 180, "Copyright (C) 1995");
    c.text(14, 194, "All rights reserved.");
}

void paint_terminal_splash(Canvas& c, int) {
    splash_card(c, kTerminalSplashW, kTerminalSplashH, 200, kSkyTop);
    // Two computers talking down the line between them.
    c.sprite_stretched(kLargeIcons, 23, 40, 40, 96, 96);
    c.sprite_stretched(kLargeIcons, 23, 330, 40, 96, 96);
    c.sprite_stretched(kLargeIcons, 34, 184, 30, 96, 96);
    // The dashes run from 140 to 328, filling the space between the computers, which end at 136
    // and start at 330.
    for (int x = 140; x < 330; x += 8) box(c, x, 150, 4, 3, kYellow);
    c.set_font("sans8b");
    c.set_colour(kWhite);
    c.text(170, 166, "HyperTerminal");
    c.set_font("sans7");
    c.text(150, 182, "Connecting you to the world");
    c.set_colour(kBlack);
    c.text(20, 236, "HyperTerminal for Windows 95");
    c.text(20, 252, "Copyright (C) 1995. All rights reserved.");
    c.text(20, 284, "Loading...");
}

void paint_wordpad_splash(Canvas& c, int) {
    splash_card(c, kWordPadSplashW, kWordPadSplashH, 160, kSkyTop);
    // A written page and the pen.
    box(c, 120, 20, 96, 124, kBlack);
    box(c, 121, 21, 94, 122, kWhite);
    for (int line = 0; line < 11; ++line) box(c, 130, 32 + line * 10, 72 - (line % 4 == 3) * 30, 2, kShadow);
    c.set_colour(kBlack);
    // Each block is 3 tall and climbs only 2, so neighbours overlap and the slanted pen has no
    // breaks.
    for (int i = 0; i < 40; ++i) c.fill_box(224 + i, 130 - i * 2, 4, 3);
    box(c, 222, 128, 4, 4, kYellow);
    c.set_font("sans8b");
    c.set_colour(kWhite);
    c.text(20, 40, "WordPad");
    c.set_font("sans7");
    c.text(20, 56, "Microsoft");
    c.set_colour(kBlack);
    c.text(20, 190, "WordPad for Windows 95");
    c.text(20, 206, "Copyright (C) 1995 Microsoft Corp.");
}

// ---- The Phone Dialer's keypad ---------------------------------------------------------

constexpr int kKeypadW = 118, kKeypadH = 147;
// The keypad size follows from these: 3 * 36 + 2 * 5 = 118 wide and 4 * 33 + 3 * 5 = 147 high. It
// is written out separately, so a change here has to be carried over by hand.
constexpr int kKeyW = 36, kKeyH = 33, kKeyGapX = 5, kKeyGapY = 5;

// The letters are empty on keys that carry none, and paint_keypad passes them on without a test.
struct Key {
    std::string_view digit, letters;
};
// clang-format off
constexpr Key kKeys[4][3] = {
    {{"1", ""},    {"2", "ABC"}, {"3", "DEF"}},
    {{"4", "GHI"}, {"5", "JKL"}, {"6", "MNO"}},
    {{"7", "PRS"}, {"8", "TUV"}, {"9", "WXY"}},
    {{"*", ""},    {"0", ""},    {"\\#", ""}},
};
// clang-format on

void paint_keypad(Canvas& c, int) {
    // Only the keys are painted; the 5 pixel gaps between them keep whatever the canvas held.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            // The "6" is row 1, column 2, which puts it at x 82, y 38.
            const int x = col * (kKeyW + kKeyGapX), y = row * (kKeyH + kKeyGapY);
            raised_box(c, x, y, kKeyW, kKeyH);
            const Key& key = kKeys[row][col];
            c.set_colour(kBlack);
            c.set_font("sans8b");
            c.text(x + 4, y + 10, key.digit);
            c.set_font("sans7");
            c.text(x + 12, y + 12, key.letters);
        }
}

// ---- Media Player and CD Player ----------------------------------------------------------

constexpr int kMediaW = 394, kMediaH = 79;
constexpr int kCdW = 298, kCdH = 157;

// transport buttons under it.
void paint_media_player(Canvas& c, int) {
    box(c, 0, 0, kMediaW, kMediaH, kFace);
    sunken_box(c, 8, 6, kMediaW - 16, 8, kWhite);
    raised_box(c, 10, 2, 11, 18);
    c.set_font("msans5");
    c.set_colour(kBlack);
    for (int t = 0; t <= 10; ++t) {
        // Multiplying before dividing keeps the rounding from adding up: the last tick lands at
        // 378, where ten steps of a rounded 36 would stop at 374.
        const int x = 14 + t * (kMediaW - 30) / 10;
        box(c, x, 22, 1, 4, kBlack);
    }
    c.text(10, 27, "0.00");
    c.text(kMediaW - 30, 27, "1.00");
    const Rows buttons[] = {kPlay, kStop, kEject, kPrevious, kRewind, kForward, kNext};
    int x = 8;
    for (const Rows& b : buttons) {
        glyph_button(c, x, 46, 26, 24, b);
        // Seven buttons at this step end at 196, clear of the status field at 210; an eighth would
        // run into it.
        x += 27;
    }
    sunken_box(c, 210, 48, kMediaW - 218, 20, kFace);
    c.set_font("sans7");
    c.set_colour(kShadow);
    c.text(216, 54, "(No device)");
}

// The width is that of the field alone, which starts 40 pixels right of the label, so the whole
// takes 40 + w. The box is drawn after the label and would cover one longer than that.
void labelled_field(Canvas& c, int x, int y, int w, std::string_view label, std::string_view text) {
    c.set_font("sans7");
    c.set_colour(kBlack);
    c.text(x, y + 4, label);
    sunken_box(c, x + 40, y, w, 20, kFace);
    c.text(x + 44, y + 5, text);
    c.sprite(kArrows, 2, x + 40 + w - 14, y + 4);
}

// The track and time display, the transport, and the disc's details.
void paint_cd_player(Canvas& c, int) {
    box(c, 0, 0, kCdW, kCdH, kFace);
    sunken_box(c, 4, 4, 150, 48, kBlack);
    c.set_font("sans8b");
    // The dim text goes first and the lit text over it at the same spot, so dim green can show
    // only where the two strings differ, like unlit segments. The other order would dull the lit
    // digits.
    c.set_colour(kDimGreen);
    c.text(14, 20, "[00] 00:00");
    c.set_colour(kLedGreen);
    c.text(14, 20, "[01] 00:00");
    glyph_button(c, 162, 4, 58, 22, kPlay);
    glyph_button(c, 222, 4, 34, 22, kPause);
    glyph_button(c, 258, 4, 34, 22, kStop);
    const Rows seek[] = {kPrevious, kRewind, kForward, kNext, kEject};
    // Five buttons of 26 pixels touch each other and end at 292, in line with the Stop button
    // above.
    for (int i = 0; i < 5; ++i) glyph_button(c, 162 + i * 26, 30, 26, 22, seek[i]);
    labelled_field(c, 6, 62, 248, "Artist:", "New Artist    <D:>");
    labelled_field(c, 6, 88, 248, "Title:", "New Title");
    labelled_field(c, 6, 114, 248, "Track:", "Track 1    <01>");
    box(c, 0, kCdH - 2, kCdW, 1, kShadow);
    box(c, 0, kCdH - 1, kCdW, 1, kWhite);
}

}  // namespace

void register_win95_accessory_pictures(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "J95imsplash1",  .w = kImagingSplashW,   .h = kImagingSplashH,  .paint = paint_imaging_splash});
    bank.add({.name = "J95hypsplash1", .w = kTerminalSplashW,  .h = kTerminalSplashH, .paint = paint_terminal_splash});
    bank.add({.name = "J95wsplash1",   .w = kWordPadSplashW,   .h = kWordPadSplashH,  .paint = paint_wordpad_splash});
    bank.add({.name = "J95imgtool1",   .w = kImagingToolbarW,  .h = kToolbarH,        .paint = paint_imaging_toolbar});
    bank.add({.name = "J95hyptool1",   .w = kTerminalToolbarW, .h = kToolbarH,        .paint = paint_terminal_toolbar});
    bank.add({.name = "J95wtool1",     .w = kWordPadBarsW,     .h = kWordPadBarsH,    .paint = paint_wordpad_bars});
    bank.add({.name = "J95dial1",      .w = kKeypadW,          .h = kKeypadH,         .paint = paint_keypad});
    bank.add({.name = "J95mp1",        .w = kMediaW,           .h = kMediaH,          .paint = paint_media_player});
    bank.add({.name = "J95cp1",        .w = kCdW,              .h = kCdH,             .paint = paint_cd_player});
    // clang-format on
}

}  // namespace rd
