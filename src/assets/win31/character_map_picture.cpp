// J31charm: the whole client area of the 3.1 Character Map: the font box and
// the characters to copy along the top with the Close, Select, Copy and Help
// buttons, the grid of the font's 224 characters from the blank on, and the
// keystroke line under it.
#include <string>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kW = 455, kH = 266;
constexpr int kColumns = 32, kRows = 7, kCellW = 13, kCellH = 24;
constexpr int kGridX = 19, kGridY = 62;
constexpr int kButtonW = 56, kButtonH = 22;

void button(Canvas& c, int x, int y, std::string_view caption) {
    outlined(c, x, y, kButtonW, kButtonH, kFace);
    box(c, x + 1, y + 1, kButtonW - 3, 2, kWhite);
    box(c, x + 1, y + 1, 2, kButtonH - 3, kWhite);
    box(c, x + 2, y + kButtonH - 3, kButtonW - 3, 2, kShadow);
    box(c, x + kButtonW - 3, y + 2, 2, kButtonH - 3, kShadow);
    c.set_colour(kBlack);
    c.text(x + (kButtonW - c.text_width(caption)) / 2, y + 5, caption);
}

void paint_map(Canvas& c, int) {
    box(c, 0, 0, kW, kH, kFace);
    c.set_font("sans8b");
    c.set_colour(kBlack);
    c.text(8, 10, "Font:");
    outlined(c, 44, 6, 150, 20, kWhite);
    c.set_colour(kBlack);
    c.text(48, 10, "Arial");
    outlined(c, 176, 6, 18, 20, kFace);
    picture(c, 182, 14, kDownArrow);
    c.set_colour(kBlack);
    c.text(204, 10, "Characters to Copy:");
    outlined(c, 326, 6, 120, 20, kWhite);
    button(c, 326, 32, "Close");
    button(c, 390, 32, "Copy");
    button(c, 198, 32, "Select");
    button(c, 262, 32, "Help");
    // The grid, one cell a character.
    outlined(c, kGridX, kGridY, kColumns * kCellW + 1, kRows * kCellH + 1, kWhite);
    for (int i = 1; i < kColumns; ++i) box(c, kGridX + kCellW * i, kGridY, 1, kRows * kCellH, kBlack);
    for (int j = 1; j < kRows; ++j) box(c, kGridX, kGridY + kCellH * j, kColumns * kCellW, 1, kBlack);
    c.set_colour(kBlack);
    for (int k = 0; k < kColumns * kRows; ++k) {
        const int code = 32 + k;
        if (code >= 127) break;  // the font's faces hold the printable ASCII characters
        const std::string ch(1, static_cast<char>(code));
        const int x = kGridX + kCellW * (k % kColumns), y = kGridY + kCellH * (k / kColumns);
        c.text(x + (kCellW - c.text_width(ch)) / 2, y + 6, ch);
    }
    c.text(8, kGridY + kRows * kCellH + 12, "Keystroke: Spacebar");
}

}  // namespace

void register_win31_character_map_sprites(SpriteBank& bank) {
    bank.add({.name = "J31charm", .frames = 1, .w = kW, .h = kH, .paint = paint_map});
}

}  // namespace rd
