// The pictures of the NT 4.0 editors and communication programs: the toolbars
// of Chat, the ClipBook Viewer, Imaging and WordPad (JNT4chat1, JNT4clipboard1,
// JNT4imagingbar1, JNT4wordpadt1) and WordPad's ruler (JNT4wordpadr1); the
// ClipBook Viewer's two child windows open (JNT4clipboardw1, JNT4clipboardw2)
// and as minimised bars (JNT4clipboardbar1: 0 Clipboard, 2 Local ClipBook,
// odd frames their active look); the character grid of the Unicode Character
// Map (JNT4charmap1); Paint with its tools, blank sheet and palette
// (JNT4paint1). Their combo boxes wear the classic drop-down button
// (J2000ddbutton1, classic/drop_button.cpp).
#include <span>
#include <string>
#include <string_view>

#include "assets/classic/icon_palette.h"
#include "assets/classic/program_art.h"
#include "assets/families.h"
#include "assets/paint/paint_layout.h"

namespace rd {

namespace {

using namespace art;

constexpr const char* kSmallIcons = "J95window_baricon1";
constexpr const char* kCaptionButtons = "J95bbar1";

// The small icons the toolbars use.
constexpr int kNewPage = 13, kOpenFolder = 22, kSaveDisk = 5, kPrinter = 1, kFind = 40, kPhone = 11,
              kProperties = 48, kPictureFile = 46, kClipboardIcon = 8, kShare = 50;

// clang-format off
constexpr std::string_view kZoom[] = {
    "..KKKK....",
    ".KWWWWK...",
    "KWWWWWWK..",
    "KWWWWWWK..",
    "KWWWWWWK..",
    "KWWWWWWK..",
    ".KWWWWK...",
    "..KKKKKK..",
    "......KKK.",
    ".......KKK",
};
constexpr std::string_view kDelete[] = {
    "KK......KK",
    ".KK....KK.",
    "..KK..KK..",
    "...KKKK...",
    "....KK....",
    "...KKKK...",
    "..KK..KK..",
    ".KK....KK.",
    "KK......KK",
};
constexpr std::string_view kThumbnails[] = {
    "KKKK.KKKK.",
    "KWWK.KWWK.",
    "KKKK.KKKK.",
    "..........",
    "KKKK.KKKK.",
    "KWWK.KWWK.",
    "KKKK.KKKK.",
};

constexpr Tool kChatTools[] = {
    {.icon = kPhone}, {.glyph = kHangUp}, {.gap = true},
    {.glyph = kCopy}, {.glyph = kPaste}, {.glyph = kScissors},
};
constexpr Tool kClipBookTools[] = {
    {.icon = kShare}, {.icon = kShare}, {.gap = true},
    {.glyph = kCopy}, {.glyph = kPaste}, {.glyph = kDelete}, {.gap = true},
    {.glyph = kThumbnails}, {.icon = kClipboardIcon}, {.icon = kPictureFile},
};
constexpr Tool kImagingTools[] = {
    {.icon = kNewPage}, {.icon = kOpenFolder}, {.icon = kSaveDisk}, {.icon = kPrinter}, {.gap = true},
    {.glyph = kScissors}, {.glyph = kCopy}, {.glyph = kPaste}, {.glyph = kUndo}, {.gap = true},
    {.glyph = kZoom}, {.glyph = kRotate}, {.icon = kFind}, {.gap = true},
    {.icon = kPictureFile}, {.icon = kProperties},
};
constexpr Tool kWordPadTools[] = {
    {.icon = kNewPage}, {.icon = kOpenFolder}, {.icon = kSaveDisk}, {.gap = true},
    {.icon = kPrinter}, {.icon = kFind}, {.gap = true},
    {.glyph = kScissors}, {.glyph = kCopy}, {.glyph = kPaste}, {.glyph = kUndo},
};
constexpr Tool kFormatTools[] = {
    {.glyph = kBold}, {.glyph = kItalic}, {.glyph = kUnderline}, {.gap = true},
    {.glyph = kAlignLeft}, {.glyph = kAlignCentre}, {.glyph = kAlignRight}, {.gap = true},
    {.glyph = kBullets},
};

// Chat's and the ClipBook Viewer's bars end above the line drawn under them.
constexpr int kShortBarH        = kToolbarH - 1;
constexpr int kChatToolbarW     = 160;
constexpr int kClipBookToolbarW = 250;
constexpr int kImagingToolbarW  = 596;
constexpr int kWordPadBarsW = 596, kWordPadBarsH = 55;
constexpr int kRulerW = 566, kRulerH = 20;
constexpr int kChildW = 420, kChildH = 230;
constexpr int kBarW = 160, kBarH = 24;
constexpr int kCharMapW = 541, kCharMapH = 262;
constexpr int kPaintW = 271, kPaintH = 356;
// clang-format on

void paint_chat_toolbar(Canvas& c, int) {
    box(c, 0, 0, kChatToolbarW, kShortBarH, kFace);
    toolbar(c, 0, 0, kChatTools);
}

void paint_clipbook_toolbar(Canvas& c, int) {
    box(c, 0, 0, kClipBookToolbarW, kShortBarH, kFace);
    toolbar(c, 0, 0, kClipBookTools);
}

void paint_imaging_toolbar(Canvas& c, int) {
    box(c, 0, 0, kImagingToolbarW, kToolbarH + 2, kFace);
    toolbar(c, 8, 1, kImagingTools);
    // The zoom box at the end of the bar.
    sunken_box(c, 440, 3, 70, 20, kWhite);
    c.set_font("msans7");
    c.set_colour(kBlack);
    c.text(444, 6, "100%");
    c.sprite("J2000ddbutton1", 0, 492, 4);
}

// A drop-down field of the format bar: white, its text, its arrow.
void format_field(Canvas& c, int x, int y, int w, std::string_view text) {
    sunken_box(c, x, y, w, 21, kWhite);
    c.set_font("msans7");
    c.set_colour(kBlack);
    c.text(x + 4, y + 3, text);
    c.sprite("J2000ddbutton1", 0, x + w - 18, y + 2);
}

// The toolbar over the format bar (font, size, script, styles).
void paint_wordpad_bars(Canvas& c, int) {
    box(c, 0, 0, kWordPadBarsW, kWordPadBarsH, kFace);
    toolbar(c, 8, 1, kWordPadTools);
    box(c, 0, 27, kWordPadBarsW, 1, kShadow);
    box(c, 0, 28, kWordPadBarsW, 1, kWhite);
    format_field(c, 8, 31, 150, "Times New Roman");
    format_field(c, 162, 31, 42, "10");
    format_field(c, 208, 31, 110, "Western");
    toolbar(c, 324, 30, kFormatTools);
}

// The white strip with its quarter-inch ticks and the inch numbers.
void paint_ruler(Canvas& c, int) {
    box(c, 0, 0, kRulerW, kRulerH, kFace);
    sunken_box(c, 0, 2, kRulerW, kRulerH - 4, kWhite);
    c.set_font("msans5");
    c.set_colour(kBlack);
    constexpr int kQuarter = 24;
    for (int i = 1; i * kQuarter < kRulerW - 4; ++i) {
        const int x = 4 + i * kQuarter;
        if (i % 4 == 0) {
            c.text(x - 2, 4, std::to_string(i / 4));
        } else {
            const int tick = i % 2 == 0 ? 5 : 3;
            box(c, x, 10 - tick / 2, 1, tick, kBlack);
        }
    }
    // The indent markers at the left margin.
    glyph(c, 2, 1, kDownArrow, kBlack);
    glyph(c, 2, 12, kUpArrow, kBlack);
}

// A child window of the workspace: its title bar (inactive) and its white
// client area with what it holds.
void child_frame(Canvas& c, std::string_view title, int icon, int w, int h) {
    raised_box(c, 0, 0, w, h);
    box(c, 3, 3, w - 6, 18, kShadow);
    c.sprite(kSmallIcons, icon, 5, 4);
    c.set_font("msans7b");
    c.set_colour(kFace);
    c.text(24, 5, title);
    c.sprite(kCaptionButtons, 5, w - 55, 5);
    c.sprite(kCaptionButtons, 3, w - 39, 5);
    c.sprite(kCaptionButtons, 1, w - 19, 5);
    sunken_box(c, 3, 22, w - 6, h - 25, kWhite);
}

void paint_clipboard_window(Canvas& c, int) { child_frame(c, "Clipboard", kClipboardIcon, kChildW, kChildH); }

void paint_clipbook_window(Canvas& c, int) {
    child_frame(c, "Local ClipBook", kShare, kChildW, kChildH);
    // The pages of the book as empty thumbnails.
    c.set_font("msans7");
    c.set_colour(kShadow);
    c.text(12, 30, "(No pages)");
}

// The minimised child: a short title bar with the restore and maximise boxes.
void paint_child_bar(Canvas& c, int frame) {
    raised_box(c, 0, 0, kBarW, kBarH);
    box(c, 3, 3, kBarW - 6, 18, frame % 2 == 1 ? kNavy : kShadow);
    const bool clipboard = frame / 2 % 2 == 0;
    c.sprite(kSmallIcons, clipboard ? kClipboardIcon : kShare, 5, 4);
    c.set_font("msans7b");
    c.set_colour(frame % 2 == 1 ? kWhite : kFace);
    c.text(24, 5, clipboard ? "Clipboard" : "Local Cli...");
    c.sprite(kCaptionButtons, 4, kBarW - 36, 5);
    c.sprite(kCaptionButtons, 3, kBarW - 20, 5);
}

// The font box over the grid of characters: 32 to a row, seven rows, the
// first character shown enlarged as if held under the pointer.
void paint_character_map(Canvas& c, int) {
    box(c, 0, 0, kCharMapW, kCharMapH, kFace);
    c.set_font("msans7");
    c.set_colour(kBlack);
    c.text(6, 9, "Font:");
    format_field(c, 40, 4, 175, "Lucida Sans Unicode");
    c.set_colour(kBlack);
    c.text(6, 35, "Subset:");
    sunken_box(c, 52, 30, 163, 21, kWhite);
    c.text(56, 33, "Basic Latin");
    c.sprite("J2000ddbutton1", 0, 52 + 163 - 18, 32);
    c.text(292, 9, "Characters to Copy:");
    sunken_box(c, 400, 4, 136, 21, kWhite);
    // Basic Latin, then Latin-1 past its control codes.
    constexpr int kCellW = 16, kCellH = 25, kCols = 32, kRows = 6, kGridX = 14, kGridY = 62;
    box(c, kGridX, kGridY, kCols * kCellW + 1, kRows * kCellH + 1, kBlack);
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col) {
            const int x = kGridX + 1 + col * kCellW, y = kGridY + 1 + row * kCellH;
            box(c, x, y, kCellW - 1, kCellH - 1, kWhite);
            const int code = (row < 3 ? 32 : 64) + row * kCols + col;
            if (code == 127) continue;
            // The character in UTF-8: one byte below 128, two above.
            char utf8[2] = {static_cast<char>(code), 0};
            if (code >= 128) {
                utf8[0] = static_cast<char>(0xC0 | (code >> 6));
                utf8[1] = static_cast<char>(0x80 | (code & 0x3F));
            }
            c.set_colour(kBlack);
            c.text(x + 4, y + 6, std::string_view(utf8, code >= 128 ? 2 : 1));
        }
    c.set_colour(kBlack);
    c.text(6, kGridY + kRows * kCellH + 8, "Unicode: U+0021  Exclamation Mark");
    sunken_box(c, 0, kCharMapH - 22, kCharMapW, 20, kFace);
    c.text(4, kCharMapH - 19, "Keystroke: !");
}

void paint_paint(Canvas& c, int) {
    box(c, 0, 0, kPaintW, kPaintH, kFace);
    // The tool box: two columns of raised buttons, the pencil held down, each
    // with the tool's glyph from the 95 Paint's tool pictures (18 px apart).
    constexpr int kButton = 25, kGlyphPitch = 18, kPencil = 6;
    for (int i = 0; i < 16; ++i) {
        const int x = 2 + (i % 2) * kButton, y = 2 + (i / 2) * kButton;
        if (i == kPencil) pressed_box(c, x, y, kButton, kButton);
        else raised_box(c, x, y, kButton, kButton);
        const int shift = i == kPencil ? 1 : 0;
        c.sprite_part("J95paintool1", 0, 1 + (i % 2) * kGlyphPitch, (i / 2) * kGlyphPitch, kGlyphPitch, kGlyphPitch,
                      x + (kButton - kGlyphPitch) / 2 + shift, y + (kButton - kGlyphPitch) / 2 + shift);
    }
    sunken_box(c, 6, 206, 42, 66, kFace);
    // The sheet on its dark grey ground.
    box(c, 54, 0, kPaintW - 54, 290, kShadow);
    sunken_box(c, 54, 0, kPaintW - 54, 290, kShadow);
    box(c, 58, 4, 180, 150, kWhite);
    box(c, 238, 154, 4, 4, kNavy);
    box(c, 148, 154, 4, 4, kNavy);
    box(c, 238, 78, 4, 4, kNavy);
    // The colour box: the chosen pair, then Paint's 28 colours.
    const int py = 294;
    sunken_box(c, 2, py, 30, 32, kFace);
    outlined(c, 12, py + 13, 14, 14, kWhite);
    outlined(c, 6, py + 5, 14, 14, kBlack);
    for (int row = 0; row < paint_box::kRows; ++row)
        for (int col = 0; col < paint_box::kColumns; ++col)
            sunken_box(c, 34 + col * 16, py + row * 16, 16, 16, paint_box::kColours[row][col]);
    // The status bar.
    sunken_box(c, 0, kPaintH - 22, kPaintW - 60, 20, kFace);
    c.set_font("msans7");
    c.set_colour(kBlack);
    c.text(4, kPaintH - 19, "For Help, click Help Topics");
    sunken_box(c, kPaintW - 58, kPaintH - 22, 56, 20, kFace);
}

}  // namespace

void register_nt4_accessory_sprites(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "JNT4chat1",         .frames = 1, .w = kChatToolbarW,     .h = kShortBarH,    .paint = paint_chat_toolbar});
    bank.add({.name = "JNT4clipboard1",    .frames = 1, .w = kClipBookToolbarW, .h = kShortBarH,    .paint = paint_clipbook_toolbar});
    bank.add({.name = "JNT4clipboardw1",   .frames = 1, .w = kChildW,           .h = kChildH,       .paint = paint_clipboard_window});
    bank.add({.name = "JNT4clipboardw2",   .frames = 1, .w = kChildW,           .h = kChildH,       .paint = paint_clipbook_window});
    bank.add({.name = "JNT4clipboardbar1", .frames = 4, .w = kBarW,             .h = kBarH,         .paint = paint_child_bar});
    bank.add({.name = "JNT4imagingbar1",   .frames = 1, .w = kImagingToolbarW,  .h = kToolbarH + 2, .paint = paint_imaging_toolbar});
    bank.add({.name = "JNT4wordpadt1",     .frames = 1, .w = kWordPadBarsW,     .h = kWordPadBarsH, .paint = paint_wordpad_bars});
    bank.add({.name = "JNT4wordpadr1",     .frames = 1, .w = kRulerW,           .h = kRulerH,       .paint = paint_ruler});
    bank.add({.name = "JNT4charmap1",      .frames = 1, .w = kCharMapW,         .h = kCharMapH,     .paint = paint_character_map});
    bank.add({.name = "JNT4paint1",        .frames = 1, .w = kPaintW,           .h = kPaintH,       .paint = paint_paint});
    // clang-format on
}

}  // namespace rd
