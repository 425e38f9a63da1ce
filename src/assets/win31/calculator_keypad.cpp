// J31calc: the 3.1 Calculator's keypad, every key a grey button with a black
// outline whose corners are cut, its caption centred in the caption's colour,
// and the sunken well the memory mark shows in.
#include "assets/families.h"
#include "assets/pixel_art.h"
#include "assets/win31/calculator_keypad.h"

namespace rd {

namespace {

using namespace art;
using namespace keypad31;

constexpr int kCaptionDy = 4;

// A 3.1 push button: the outline without its corner pixels, a white edge
// above and left, a two-pixel shadow below and right.
void key_button(Canvas& c, int x, int y, int w, int h) {
    box(c, x + 1, y, w - 2, 1, kBlack);
    box(c, x + 1, y + h - 1, w - 2, 1, kBlack);
    box(c, x, y + 1, 1, h - 2, kBlack);
    box(c, x + w - 1, y + 1, 1, h - 2, kBlack);
    box(c, x + 1, y + 1, w - 2, h - 2, kFace);
    box(c, x + 1, y + 1, w - 3, 1, kWhite);
    box(c, x + 1, y + 1, 1, h - 3, kWhite);
    box(c, x + 1, y + h - 3, w - 2, 2, kShadow);
    box(c, x + w - 3, y + 1, 2, h - 2, kShadow);
}

void paint_keypad(Canvas& c, int) {
    sunken_box(c, kMemoryWellX, kMemoryWellY, kMemoryWellW, kKeyH, kFace);
    c.set_font("sans8b");
    c.set_halign(HAlign::Centre);
    for (const Key& k : kKeys) {
        key_button(c, k.x, k.y, k.w, kKeyH);
        c.text_colour(k.x + k.w / 2 - 1, k.y + kCaptionDy, k.caption, k.colour);
    }
    c.set_halign(HAlign::Left);
}

}  // namespace

void register_win31_calculator_sprites(SpriteBank& bank) {
    bank.add({.name = "J31calc", .frames = 1, .w = kPictureW, .h = kPictureH, .paint = paint_keypad});
}

}  // namespace rd
