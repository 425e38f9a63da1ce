// The 3.1 scroll bars' pieces, which stand still: the arrow buttons
// (J31scroll2: 0 down, 1 left, 2 right, 3 up), raised grey boxes with a black
// arrow, and the thumbs (J31scrollb1 on the vertical bar, J31scrollb2 on the
// horizontal one), plain raised boxes.
#include <array>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kPieceSize = 11;

struct ArrowGlyph {
    Rows glyph;
    int x, y;  // its top left in the button
};

// clang-format off
constexpr std::array<ArrowGlyph, 4> kArrows = {{
    {.glyph = kDownArrow,  .x = 2, .y = 4},  // 0 the vertical bar's bottom end
    {.glyph = kLeftArrow,  .x = 3, .y = 2},  // 1 the horizontal bar's left end
    {.glyph = kRightArrow, .x = 4, .y = 2},  // 2 its right end
    {.glyph = kUpArrow,    .x = 2, .y = 3},  // 3 the vertical bar's top end
}};
// clang-format on

void paint_arrow(Canvas& c, int frame) {
    const ArrowGlyph& a = kArrows[static_cast<size_t>(frame)];
    raised_box(c, 0, 0, kPieceSize, kPieceSize);
    glyph(c, a.x, a.y, a.glyph, kBlack);
}

void paint_thumb(Canvas& c, int) { raised_box(c, 0, 0, kPieceSize, kPieceSize); }

}  // namespace

void register_win31_scroll_bar_sprites(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "J31scroll2",  .frames = static_cast<int>(kArrows.size()), .w = kPieceSize, .h = kPieceSize, .paint = paint_arrow});
    bank.add({.name = "J31scrollb1", .frames = 1,                                .w = kPieceSize, .h = kPieceSize, .paint = paint_thumb});
    bank.add({.name = "J31scrollb2", .frames = 1,                                .w = kPieceSize, .h = kPieceSize, .paint = paint_thumb});
    // clang-format on
}

}  // namespace rd
