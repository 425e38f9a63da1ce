// The spin button beside the setup's connection count: two raised halves
// with their small arrows, up above down; frame 1 is the greyed one.
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

// clang-format off
constexpr int kW = 16, kH = 18, kHalf = 9;
constexpr int kGreyedArrow = 8421504;
// clang-format on

void arrow(Canvas& c, int cx, int y, bool up, int colour) {
    for (int i = 0; i < 3; ++i) {
        const int row = up ? y + i : y + 2 - i;
        art::box(c, cx - i, row, 2 * i + 1, 1, colour);
    }
}

void paint_spin(Canvas& c, int frame) {
    const int colour = frame == 0 ? art::kBlack : kGreyedArrow;
    art::raised_box(c, 0, 0, kW, kHalf);
    art::raised_box(c, 0, kHalf, kW, kH - kHalf);
    arrow(c, kW / 2 - 1, 3, true, colour);
    arrow(c, kW / 2 - 1, kHalf + 3, false, colour);
}

}  // namespace

void register_nt4_spin_button_sprites(SpriteBank& bank) {
    bank.add({.name = "JNT4ddbutton0", .frames = 2, .w = kW, .h = kH, .paint = paint_spin});
}

}  // namespace rd
