// The pointer the game draws itself, in the 95 look: black outline, white fill.
// All shapes share one frame; the origin is where each shape's hot spot lies.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "assets/assets.h"
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kFrameW = 28;
constexpr int kFrameH = 32;
constexpr int kHotX = 7;
constexpr int kHotY = 10;

// clang-format off
constexpr std::string_view kArrow[] = {
    "K...........",
    "KK..........",
    "KWK.........",
    "KWWK........",
    "KWWWK.......",
    "KWWWWK......",
    "KWWWWWK.....",
    "KWWWWWWK....",
    "KWWWWWWWK...",
    "KWWWWWWWWK..",
    "KWWWWWWWWWK.",
    "KWWWWWWKKKKK",
    "KWWWKWWK....",
    "KWWKKWWK....",
    "KWK..KWWK...",
    "KK...KWWK...",
    "K.....KWWK..",
    "......KWWK..",
    ".......KK...",
};
constexpr std::string_view kHourglass[] = {
    "KKKKKKKKKKKKK",
    "KWWWWWWWWWWWK",
    "KKKKKKKKKKKKK",
    ".KWWWWWWWWWK.",
    ".KWWWWWWWWWK.",
    ".KWKKKKKKKWK.",
    ".KWWKKKKKWWK.",
    "..KWWKKKWWK..",
    "...KWWKWWK...",
    "....KWKWK....",
    "....KWKWK....",
    "...KWWKWWK...",
    "..KWWWKWWWK..",
    ".KWWWWKWWWWK.",
    ".KWWWWWWWWWK.",
    ".KWWWKKKWWWK.",
    ".KWKKKKKKKWK.",
    "KKKKKKKKKKKKK",
    "KWWWWWWWWWWWK",
    "KKKKKKKKKKKKK",
};
constexpr std::string_view kSmallHourglass[] = {
    "KKKKKKKKK",
    ".KWWWWWK.",
    ".KWKKKWK.",
    "..KWKWK..",
    "...KWK...",
    "..KWKWK..",
    ".KWWKWWK.",
    ".KWKKKWK.",
    "KKKKKKKKK",
};
constexpr std::string_view kHand[] = {
    ".....KK..........",
    "....KWWK.........",
    "....KWWK.........",
    "....KWWK.........",
    "....KWWK.........",
    "....KWWKKK.......",
    "....KWWKWWKKK....",
    "....KWWKWWKWWKK..",
    ".KK.KWWKWWKWWKWK.",
    "KWWKKWWWWWWWWKWWK",
    "KWWWKWWWWWWWWWWWK",
    ".KWWKWWWWWWWWWWWK",
    "..KWWWWWWWWWWWWWK",
    "..KWWWWWWWWWWWWK.",
    "...KWWWWWWWWWWWK.",
    "...KWWWWWWWWWWK..",
    "....KWWWWWWWWWK..",
    "....KWWWWWWWWWK..",
    ".....KWWWWWWWK...",
    ".....KWWWWWWWK...",
    ".....KKKKKKKKK...",
};

// One picture of a pointer shape, placed by its offset from the hot spot.
struct PointerPart {
    Rows rows;
    int dx, dy;
};

struct PointerShape {
    PointerPart main;
    PointerPart extra;  // rows empty when the shape has one part
};

constexpr std::array<PointerShape, 4> kPointerShapes = {{
    {.main = {.rows = kArrow,     .dx = 0,  .dy = 0},                             // 0 arrow: hot spot at the tip
     .extra = {}},
    {.main = {.rows = kArrow,     .dx = 0,  .dy = 0},                             // 1 working in the background
     .extra = {.rows = kSmallHourglass, .dx = 11, .dy = 11}},
    {.main = {.rows = kHourglass, .dx = -6, .dy = -10},                           // 2 busy: hot spot at the centre
     .extra = {}},
    {.main = {.rows = kHand,      .dx = -5, .dy = 0},                             // 3 link: hot spot at the fingertip
     .extra = {}},
}};
// clang-format on

void paint_pointer(Canvas& c, int frame) {
    const PointerShape& shape = kPointerShapes[static_cast<size_t>(frame)];
    for (const PointerPart& part : {shape.main, shape.extra})
        picture(c, kHotX + part.dx, kHotY + part.dy, part.rows);
}

}  // namespace

void register_pointer_sprites(SpriteBank& bank) {
    bank.add({.name = std::string(kPointerSprite),
              .frames = static_cast<int>(kPointerShapes.size()),
              .w = kFrameW,
              .h = kFrameH,
              .xorig = kHotX,
              .yorig = kHotY,
              .paint = paint_pointer});
}

}  // namespace rd
