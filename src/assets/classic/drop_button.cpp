// The drop-down button of a classic combo box (J2000ddbutton1), raised with a
// black arrow: NT 4.0's program pictures and windows draw it, as 2000's
// dialogs do.
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kDropW = 16, kDropH = 17;

void paint_drop_button(Canvas& c, int) {
    raised_box(c, 0, 0, kDropW, kDropH);
    glyph(c, 4, 6, kDownArrow, kBlack);
}

}  // namespace

void register_classic_drop_button_sprites(SpriteBank& bank) {
    bank.add({.name = "J2000ddbutton1", .frames = 1, .w = kDropW, .h = kDropH, .paint = paint_drop_button});
}

}  // namespace rd
