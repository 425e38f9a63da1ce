// The marks of menu rows: the cascade arrow, the option bullet and the check
// mark, each black on a plain row and white on a highlighted one; and the
// bare black arrow that setup pages and address boxes point with.
#include <array>
#include <iterator>
#include <string_view>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

// Drawn a pixel or two inside a 17-pixel menu row; each glyph is centred on
// row 6 of the frame so it sits level with the row's text.
constexpr int kGlyphW = 12;
constexpr int kGlyphH = 13;

// clang-format off
constexpr std::string_view kBullet[] = {
    ".KKK.",
    "KKKKK",
    "KKKKK",
    "KKKKK",
    ".KKK.",
};

struct MenuGlyph {
    Rows rows;
    int x, y;
    int colour;
};

constexpr std::array<MenuGlyph, 6> kMenuGlyphs = {{
    {.rows = kRightArrow,   .x = 3, .y = 3, .colour = kBlack},  // 0 cascade arrow
    {.rows = kRightArrow,   .x = 3, .y = 3, .colour = kWhite},  // 1 cascade arrow, highlighted row
    {.rows = kBullet,       .x = 3, .y = 4, .colour = kBlack},  // 2 option bullet
    {.rows = kBullet,       .x = 3, .y = 4, .colour = kWhite},  // 3 option bullet, highlighted row
    {.rows = kCheckMark,    .x = 3, .y = 3, .colour = kBlack},  // 4 check mark
    {.rows = kCheckMark,    .x = 3, .y = 3, .colour = kWhite},  // 5 check mark, highlighted row
}};
// clang-format on

void paint_menu_glyph(Canvas& c, int frame) {
    const MenuGlyph& g = kMenuGlyphs[static_cast<size_t>(frame)];
    glyph(c, g.x, g.y, g.rows, g.colour);
}

void paint_bare_arrow(Canvas& c, int) { glyph(c, 0, 0, kRightArrow, kBlack); }

}  // namespace

void register_menu_glyph_sprites(SpriteBank& bank) {
    bank.add({.name = "JXPMMI1",
              .frames = static_cast<int>(kMenuGlyphs.size()),
              .w = kGlyphW,
              .h = kGlyphH,
              .paint = paint_menu_glyph});
    bank.add({.name = "J95moremenu1",
              .frames = 1,
              .w = static_cast<int>(kRightArrow[0].size()),
              .h = static_cast<int>(std::size(kRightArrow)),
              .paint = paint_bare_arrow});
}

}  // namespace rd
