// The XP taskbar button (JXPstatusbarapp1), stretched over each button: the
// active window's, pressed in a deeper blue, and every other window's in a
// light blue, each a little brighter under the pointer; rounded corners and
// a light top edge. Drawn at the widest button's size so that stretching
// hardly moves the corners.
#include <array>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kButtonW = 121, kButtonH = 20;

struct Shades {
    int top_r, top_g, top_b, r, g, b, edge;
};
// clang-format off
constexpr std::array<Shades, 4> kLooks = {{
    {.top_r = 20,  .top_g = 60,  .top_b = 150, .r = 30, .g = 76,  .b = 180, .edge = make_colour(16, 44, 120)},   // active
    {.top_r = 36,  .top_g = 80,  .top_b = 176, .r = 46, .g = 96,  .b = 200, .edge = make_colour(16, 44, 120)},   // active, under the pointer
    {.top_r = 110, .top_g = 170, .top_b = 255, .r = 60, .g = 129, .b = 243, .edge = make_colour(30, 80, 190)},   // other
    {.top_r = 140, .top_g = 192, .top_b = 255, .r = 83, .g = 150, .b = 255, .edge = make_colour(30, 80, 190)},   // other, under the pointer
}};
// clang-format on

void paint_button(Canvas& c, int frame) {
    const Shades& s = kLooks[static_cast<size_t>(frame)];
    for (int y = 0; y < kButtonH; ++y) {
        const int k = std::min(y, 6);
        const int colour = make_colour(s.top_r + (s.r - s.top_r) * k / 6, s.top_g + (s.g - s.top_g) * k / 6,
                                       s.top_b + (s.b - s.top_b) * k / 6);
        const int inset = (y == 0 || y == kButtonH - 1) ? 2 : (y == 1 || y == kButtonH - 2) ? 1 : 0;
        box(c, inset, y, kButtonW - 2 * inset, 1, s.edge);
        if (y > 0 && y < kButtonH - 1) box(c, inset + 1, y, kButtonW - 2 * inset - 2, 1, colour);
    }
}

}  // namespace

void register_xp_taskbar_button_sprites(SpriteBank& bank) {
    bank.add({.name = "JXPstatusbarapp1", .frames = static_cast<int>(kLooks.size()), .w = kButtonW, .h = kButtonH,
              .paint = paint_button});
}

}  // namespace rd
