// FreeCell's pictures in NT 4.0: the king between the free cells and the home
// cells, looking to the side the last move went (JNT4freecell1), and the place
// of a card, the size of an NT 4.0 card, sunk into the felt (JNT4cardplace1).
#include <string_view>

#include "assets/classic/icon_palette.h"
#include "assets/families.h"

namespace rd {

namespace {

using namespace art;

// clang-format off
constexpr int kKingSize = 32;
constexpr int kCardW = 71, kCardH = 96;
constexpr int kFeltLight = make_colour(0, 255, 0);

constexpr std::string_view kKing[] = {
    "................................",
    "..........Y....Y....Y...........",
    "..........YY..YYY..YY...........",
    "..........YRYYYRYYYRY...........",
    "..........YYYYYYYYYYY...........",
    "..........KKKKKKKKKKK...........",
    ".........KSSSSSSSSSSSK..........",
    ".........KSSKKSSSKKSSK..........",
    ".........KSSSSSSSSSSSK..........",
    ".........KSSSSSKSSSSSK..........",
    ".........KSSSSKKSSSSSK..........",
    ".........KSSSSSSSSSSSK..........",
    ".........KSSSKKKKKSSSK..........",
    "..........KYYYYYYYYYK...........",
    "..........KYYYYYYYYYK...........",
    "...........KYYYYYYYK............",
    ".......KKKKKRRRRRRRKKKKK........",
    "......KRRRRRRWWWWWRRRRRRK.......",
    ".....KRRRRRRRRWWWRRRRRRRRK......",
    ".....KRRRRYRRRRWRRRRYRRRRK......",
    ".....KRRRRYRRRRWRRRRYRRRRK......",
    ".....KRRRYYYRRRWRRRYYYRRRK......",
    ".....KRRRRYRRRRWRRRRYRRRRK......",
    ".....KRRRRRRRRRWRRRRRRRRRK......",
    "....KSSKRRRRRRRWRRRRRRRKSSK.....",
    "....KSSKRRRRRRRWRRRRRRRKSSK.....",
    ".....KKKYYYYYYYYYYYYYYYKKK......",
    ".......KbbbbbbbKbbbbbbbK........",
    ".......KbbbbbbbKbbbbbbbK........",
    ".......KbbbbbbbKbbbbbbbK........",
    "......KKKKKKKKKKKKKKKKKKK.......",
    "................................",
};
// clang-format on

void paint_king(Canvas& c, int) { picture(c, 0, 0, kKing, kIcon95Inks); }

// The place is sunk into the felt: black above and to the left, the felt's
// light green below and to the right.
void paint_card_place(Canvas& c, int) {
    box(c, 0, 0, kCardW, 1, kBlack);
    box(c, 0, 0, 1, kCardH, kBlack);
    box(c, 1, kCardH - 1, kCardW - 1, 1, kFeltLight);
    box(c, kCardW - 1, 1, 1, kCardH - 1, kFeltLight);
}

}  // namespace

void register_nt4_freecell_sprites(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "JNT4freecell1",  .frames = 1, .w = kKingSize, .h = kKingSize, .paint = paint_king});
    bank.add({.name = "JNT4cardplace1", .frames = 1, .w = kCardW,    .h = kCardH,    .paint = paint_card_place});
    // clang-format on
}

}  // namespace rd
