// J31RC1: the marks of a 3.1 form, 0 a clear check box, 1 a ticked one (an
// X across it), 2 a clear option button, 3 a selected one (a black dot).
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kSize = 13;

void paint_mark(Canvas& c, int frame) {
    if (frame <= 1) {
        outlined(c, 0, 0, kSize, kSize, kWhite);
        if (frame == 1) {
            for (int i = 2; i < kSize - 2; ++i) {
                box(c, i, i, 1, 1, kBlack);
                box(c, kSize - 1 - i, i, 1, 1, kBlack);
            }
        }
        return;
    }
    disc(c, 6, 6, 6.2, kBlack);
    disc(c, 6, 6, 5.2, kWhite);
    if (frame == 3) disc(c, 6, 6, 2.6, kBlack);
}

}  // namespace

void register_win31_form_mark_sprites(SpriteBank& bank) {
    bank.add({.name = "J31RC1", .frames = 4, .w = kSize, .h = kSize, .paint = paint_mark});
}

}  // namespace rd
