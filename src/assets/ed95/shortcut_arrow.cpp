// J95shortcut: the arrow that marks a shortcut on a 95 large icon.
#include <string_view>

#include "assets/classic/large_icon_art.h"
#include "assets/families.h"

namespace rd {

namespace {

using namespace art;
using namespace art::large;

// The shortcut arrow: a white square with a black edge and a curved arrow.
// clang-format off
constexpr std::string_view kShortcutArrow[] = {
    "KKKKKKKKK",
    "KWWWWWWWK",
    "KWWWKKKWK",
    "KWWWWKKWK",
    "KWWWKWKWK",
    "KWWKWWWWK",
    "KWKWWWWWK",
    "KWWWWWWWK",
    "KKKKKKKKK",
};
// clang-format on
constexpr int kShortcutSize = 9;
// Drawn 6 px right of and 25 px below an icon's corner; its origin puts the
// arrow on the icon's bottom left corner.
constexpr int kShortcutXorig = 6, kShortcutYorig = 2;

void paint_shortcut(Canvas& c, int) { mark(c, 0, 0, kShortcutArrow); }

}  // namespace

void register_win95_shortcut_sprites(SpriteBank& bank) {
    bank.add({.name = "J95shortcut",
              .w = kShortcutSize,
              .h = kShortcutSize,
              .xorig = kShortcutXorig,
              .yorig = kShortcutYorig,
              .paint = paint_shortcut});
}

}  // namespace rd
