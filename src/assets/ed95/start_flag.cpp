// The picture on the 95 Start button: the four-pane window flag.
#include <string_view>

#include "assets/ed95/icon_palette.h"
#include "assets/families.h"

namespace rd {

namespace {

using namespace art;

// clang-format off
constexpr std::string_view kWindowFlag[] = {
    "................",
    "......KKK.......",
    "....KKRRRK..K...",
    "...KRRRRRKKK....",
    "...KRRRRKEEEK...",
    "..KRRRRRKEEEK...",
    "..KRRRRKEEEEK...",
    "..KKKKKKEEEK....",
    "..KBBBKKKKKK....",
    ".KBBBBKYYYK.....",
    ".KBBBKYYYYK.....",
    ".KBBBKYYYK......",
    "KKKKKKYYYK......",
    ".....KKKK.......",
    "................",
    "................",
};
// clang-format on

void paint_start_flag(Canvas& c, int) { picture(c, 0, 0, kWindowFlag, kIcon95Inks); }

}  // namespace

void register_win95_taskbar_sprites(SpriteBank& bank) {
    bank.add({.name = "J95startflag1", .frames = 1, .w = 16, .h = 16, .paint = paint_start_flag});
}

}  // namespace rd
