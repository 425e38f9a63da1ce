// The caret of the NT 4.0 text fields: a thin black upright line as tall as a
// line of msans7, drawn after the field's last character.
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

constexpr int kCaretW = 1, kCaretH = 13;

void paint_caret(Canvas& c, int) { art::box(c, 0, 0, kCaretW, kCaretH, art::kBlack); }

}  // namespace

void register_nt4_caret_sprites(SpriteBank& bank) {
    bank.add({.name = "xpcursortext", .frames = 1, .w = kCaretW, .h = kCaretH, .paint = paint_caret});
}

}  // namespace rd
