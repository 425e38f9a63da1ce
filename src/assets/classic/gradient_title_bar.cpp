// The 2000-style title bar (J2000titlebar1), which NT 4.0's setup windows
// wear as well as 2000's own: a gradient from a deep blue to a light one for
// the active window, from dark grey to light grey for an inactive one,
// stretched over the bar.
#include <array>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kBarW = 128;  // stretched over the bar's width
constexpr int kBarH = 18;

struct Gradient {
    int r1, g1, b1, r2, g2, b2;
};
// clang-format off
constexpr std::array<Gradient, 2> kBars = {{
    {.r1 = 10,  .g1 = 36,  .b1 = 106, .r2 = 166, .g2 = 202, .b2 = 240},  // 0 active
    {.r1 = 128, .g1 = 128, .b1 = 128, .r2 = 192, .g2 = 192, .b2 = 192},  // 1 inactive
}};
// clang-format on

int blend(int from, int to, int x) { return from + (to - from) * x / (kBarW - 1); }

void paint_title_bar(Canvas& c, int frame) {
    const Gradient& g = kBars[static_cast<size_t>(frame)];
    for (int x = 0; x < kBarW; ++x)
        box(c, x, 0, 1, kBarH, make_colour(blend(g.r1, g.r2, x), blend(g.g1, g.g2, x), blend(g.b1, g.b2, x)));
}

}  // namespace

void register_classic_gradient_title_bar_sprites(SpriteBank& bank) {
    bank.add({.name = "J2000titlebar1", .frames = static_cast<int>(kBars.size()), .w = kBarW, .h = kBarH,
              .paint = paint_title_bar});
}

}  // namespace rd
