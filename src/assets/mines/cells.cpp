// The mine field's cells (J31minet, 16 x 16): 0 hidden, 1 flag, 2 question
// mark, 3 open and empty, 4..11 the numbers 1..8, 12 a mine, 13 the mine that
// was opened.
#include <array>
#include <string_view>

#include "assets/families.h"
#include "assets/mines/mine_bevels.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kCell = 16;

// clang-format off

// The numbers, bold as the game shows them.
constexpr std::string_view kNumbers[8][10] = {
    {"...KK...", "..KKK...", ".KKKK...", "...KK...", "...KK...", "...KK...", "...KK...", "...KK...", ".KKKKKK.", ".KKKKKK."},
    {".KKKKK..", "KKK.KKK.", "KK...KK.", ".....KK.", "....KKK.", "..KKKK..", ".KKK....", "KKK.....", "KKKKKKK.", "KKKKKKK."},
    {"KKKKKK..", "KKKKKKK.", ".....KK.", ".....KK.", "..KKKK..", "..KKKK..", ".....KK.", ".....KK.", "KKKKKKK.", "KKKKKK.."},
    {"...KKK..", "..KKKK..", ".KK.KK..", "KK..KK..", "KK..KK..", "KKKKKKK.", "KKKKKKK.", "....KK..", "....KK..", "....KK.."},
    {"KKKKKKK.", "KKKKKKK.", "KK......", "KKKKKK..", "KKKKKKK.", ".....KK.", ".....KK.", "KK...KK.", "KKKKKKK.", ".KKKKK.."},
    {"..KKKK..", ".KKK....", "KKK.....", "KK......", "KKKKKK..", "KKKKKKK.", "KK...KK.", "KK...KK.", "KKKKKKK.", ".KKKKK.."},
    {"KKKKKKK.", "KKKKKKK.", ".....KK.", "....KK..", "....KK..", "...KK...", "...KK...", "..KK....", "..KK....", "..KK...."},
    {".KKKKK..", "KKK.KKK.", "KK...KK.", "KKK.KKK.", ".KKKKK..", "KKK.KKK.", "KK...KK.", "KK...KK.", "KKK.KKK.", ".KKKKK.."},
};

// The classic colours of 1..8: blue, green, red, navy, maroon, teal, black, grey.
constexpr std::array<int, 8> kNumberColours = {
    make_colour(0, 0, 255),   make_colour(0, 128, 0),   make_colour(255, 0, 0),   make_colour(0, 0, 128),
    make_colour(128, 0, 0),   make_colour(0, 128, 128), make_colour(0, 0, 0),     make_colour(128, 128, 128),
};

constexpr std::string_view kFlag[] = {
    "....RR..",
    "..RRRR..",
    ".RRRRR..",
    "..RRRR..",
    "....RR..",
    ".....K..",
    ".....K..",
    "...KKKK.",
    ".KKKKKKK",
};

constexpr std::string_view kQuestion[] = {
    "..KKKK..",
    ".KK..KK.",
    ".KK..KK.",
    ".....KK.",
    "....KK..",
    "...KK...",
    "...KK...",
    "........",
    "...KK...",
    "...KK...",
};

// A round mine with spikes and a glint.
constexpr std::string_view kMine[] = {
    "......K......",
    "......K......",
    "..K.KKKKK.K..",
    "...KKKKKKK...",
    "..KKWWKKKKK..",
    "..KKWWKKKKK..",
    "KKKKKKKKKKKKK",
    "..KKKKKKKKK..",
    "..KKKKKKKKK..",
    "...KKKKKKK...",
    "..K.KKKKK.K..",
    "......K......",
    "......K......",
};

constexpr Ink kMarkInks[] = {
    {.letter = 'K', .colour = kBlack},
    {.letter = 'W', .colour = kWhite},
    {.letter = 'R', .colour = make_colour(255, 0, 0)},
};

// clang-format on

// A hidden cell stands out: light upper and left edges, shadowed lower and
// right edges, both two pixels wide and meeting on the diagonal.
void raised_cell(Canvas& c) { draw_bevel(c, Rect::sized(0, 0, kCell, kCell), mines::kHiddenCell); }

// An open cell lies flat: one grey line along its upper and left edges parts
// it from its neighbours.
void open_cell(Canvas& c, int fill) {
    box(c, 0, 0, kCell, kCell, fill);
    box(c, 0, 0, kCell, 1, kShadow);
    box(c, 0, 0, 1, kCell, kShadow);
}

void paint_cell(Canvas& c, int frame) {
    if (frame <= 2) {
        raised_cell(c);
        if (frame == 1) picture(c, 4, 3, kFlag, kMarkInks);
        if (frame == 2) picture(c, 4, 3, kQuestion, kMarkInks);
        return;
    }
    const int content = frame - 3;
    open_cell(c, content == 10 ? make_colour(255, 0, 0) : kFace);
    if (content >= 1 && content <= 8)
        glyph(c, 4, 3, kNumbers[content - 1], kNumberColours[static_cast<size_t>(content - 1)]);
    else if (content >= 9)
        picture(c, 2, 2, kMine, kMarkInks);
}

}  // namespace

void register_mine_cell_sprites(SpriteBank& bank) {
    bank.add({.name = "J31minet", .frames = 14, .w = kCell, .h = kCell, .paint = paint_cell});
}

}  // namespace rd
