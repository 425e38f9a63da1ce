// The debug menu's shared button picture: frame 0 the debug button, frames 1-8
// the menu buttons (show a window, step the three sub-states, quit).
#include <array>
#include <string_view>

#include "assets/families.h"
#include "platform/bevel.h"
#include "platform/canvas.h"
#include "platform/sprites.h"

namespace rd {

namespace {

constexpr int kDebugButtonSize = 64;

// Raised, with no inner light: outer light and dark shadow, an inner shadow.
// clang-format off
constexpr Bevel kDebugButtonBevel = {
    .face  = 12632256,
    .rings = {{{.top_left = 16777215, .bottom_right = 0},
               {.top_left = kNoColour, .bottom_right = 8421504}}},
};
// clang-format on

// clang-format off
constexpr std::array<std::string_view, 9> kDebugCaptions{
    "DEBUG", "WINDOW#", "MULTIP#+1", "MULTIP#-1", "MULTIP2#+1", "MULTIP2#-1", "MULTIP3#+1", "MULTIP3#-1", "QUIT",
};
// clang-format on

void paint_debug_button(Canvas& c, int frame) {
    const int s = kDebugButtonSize;
    draw_bevel(c, Rect::sized(0, 0, s, s), kDebugButtonBevel);
    c.set_font("sans7b");
    c.set_halign(HAlign::Centre);
    const std::string_view caption = kDebugCaptions[static_cast<size_t>(frame) % kDebugCaptions.size()];
    c.text_colour(s / 2, (s - c.text_height(caption)) / 2, caption, frame == 0 ? 128 : 0);
    c.set_halign(HAlign::Left);
}

}  // namespace

void register_debug_sprites(SpriteBank& bank) {
    bank.add({.name = "debugbuttons", .frames = 9, .w = kDebugButtonSize, .h = kDebugButtonSize, .paint = paint_debug_button});
}

}  // namespace rd
