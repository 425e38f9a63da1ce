// The hourglass a 95 message box shows while the system is busy (J95hourglass).
#include <string_view>

#include "assets/classic/icon_palette.h"
#include "assets/families.h"

namespace rd {

namespace {

using namespace art;

// Paints a single 16 by 24 hourglass from rows of ink letters and registers it with the sprite
// bank; the size here matches the art, 24 rows of 16 letters with the last row blank, so the two
// have to change together.
constexpr int kHourglassW = 16, kHourglassH = 24;

// clang-format off
constexpr std::string_view kHourglass[] = {
    "KKKKKKKKKKKKKKKK",
    ".KWWWWWWWWWWWWK.",
    ".KKKKKKKKKKKKKK.",
    "..KYYYYYYYYYYK..",
    "..KYYYYYYYYYYK..",
    "..KWYYYYYYYYWK..",
    "...KWYYYYYYWK...",
    "....KWYYYYWK....",
    ".....KWYYWK.....",
    "......KYYK......",
    "......KWWK......",
    "......KWWK......",
    ".....KWWYWK.....",
    "....KWWWYWWK....",
    "...KWWWWYWWWK...",
    "..KWWWWYYYWWWK..",
    "..KWWWYYYYYWWK..",
    "..KWWYYYYYYYWK..",
    "..KYYYYYYYYYYK..",
    "..KYYYYYYYYYYK..",
    ".KKKKKKKKKKKKKK.",
    ".KWWWWWWWWWWWWK.",
    "KKKKKKKKKKKKKKKK",
    "................",
};
// clang-format on

void paint_hourglass(Canvas& c, int) { picture(c, 0, 0, kHourglass, kIcon95Inks); }

}  // namespace

void register_win95_hourglass_sprites(SpriteBank& bank) {
    // The painter ignores its frame argument, so the drawing is the same whichever frame is asked
    // for.
    bank.add({.name = "J95hourglass", .w = kHourglassW, .h = kHourglassH, .paint = paint_hourglass});
}

}  // namespace rd
