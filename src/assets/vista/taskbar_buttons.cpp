// The Vista taskbar buttons (JVIstatusbarapp1), stretched over each button:
// the active window's a lit glass pane, another window's a faint one, each
// brighter under the pointer. Frames: 0 active, 1 active under the pointer,
// 2 other, 3 other under the pointer.
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

// As wide as the widest button, so the rim stays one pixel when stretched.
constexpr int kButtonW = 121, kButtonH = 21;

struct Pane {
    int top, bottom;  // grey levels of the glass at its top and bottom
    int edge;         // grey level of its rim
};
// clang-format off
constexpr Pane kPanes[] = {
    {128, 58, 170},  // 0 active
    {150, 72, 200},  // 1 active, under the pointer
    {70,  22, 96},   // 2 other
    {98,  40, 140},  // 3 other, under the pointer
};
// clang-format on

void paint_button(Canvas& c, int frame) {
    const Pane& p = kPanes[frame];
    // The glass: a bright upper half over a darker lower half, as a lit pane.
    const int half = kButtonH / 2;
    for (int y = 0; y < kButtonH; ++y) {
        const int level = y < half ? p.top - (p.top - p.bottom) * y / (2 * half) : p.bottom + (y - half) * 2;
        box(c, 0, y, kButtonW, 1, make_colour(level, level + 4, level + 10));
    }
    const int rim = make_colour(p.edge, p.edge + 4, p.edge + 12);
    box(c, 1, 0, kButtonW - 2, 1, rim);
    box(c, 1, kButtonH - 1, kButtonW - 2, 1, rim);
    box(c, 0, 1, 1, kButtonH - 2, rim);
    box(c, kButtonW - 1, 1, 1, kButtonH - 2, rim);
}

}  // namespace

void register_vista_taskbar_button_sprites(SpriteBank& bank) {
    bank.add({.name = "JVIstatusbarapp1", .frames = 4, .w = kButtonW, .h = kButtonH, .paint = paint_button});
}

}  // namespace rd
