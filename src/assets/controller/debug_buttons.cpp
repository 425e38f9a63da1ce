// The debug menu's shared button picture: frame 0 the debug button, frames 1-8
// the menu buttons (show a window, step the three sub-states, quit).
#include <array>
#include <string_view>

#include "assets/families.h"
#include "platform/canvas.h"
#include "platform/sprites.h"

namespace rd {

namespace {

constexpr int kDebugButtonSize = 64;

// clang-format off
constexpr std::array<std::string_view, 9> kDebugCaptions{
    "DEBUG", "WINDOW#", "MULTIP#+1", "MULTIP#-1", "MULTIP2#+1", "MULTIP2#-1", "MULTIP3#+1", "MULTIP3#-1", "QUIT",
};
// clang-format on

void paint_debug_button(Canvas& c, int frame) {
    const int s = kDebugButtonSize;
    c.rect_colour(0, 0, s - 1, s - 1, 12632256);
    // outer light, then dark shadow, then inner shadow
    c.rect_colour(0, 0, s - 1, 0, 16777215);
    c.rect_colour(0, 0, 0, s - 1, 16777215);
    c.rect_colour(0, s - 1, s - 1, s - 1, 0);
    c.rect_colour(s - 1, 0, s - 1, s - 1, 0);
    c.rect_colour(1, s - 2, s - 2, s - 2, 8421504);
    c.rect_colour(s - 2, 1, s - 2, s - 2, 8421504);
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
