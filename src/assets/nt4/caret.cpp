// The caret of the NT 4.0 text fields: a thin black upright line as tall as a
// line of msans7, drawn after the field's last character.
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

// The fields place the picture two pixels left of where their text ends, so
// the line is its third column: it stands just after the last character and
// never on it.
constexpr int kCaretW = 3, kCaretH = 13;
constexpr int kLineX = 2;

void paint_caret(Canvas& c, int) { art::box(c, kLineX, 0, 1, kCaretH, art::kBlack); }

}  // namespace

void register_nt4_caret_sprites(SpriteBank& bank) {
    bank.add({.name = "xpcursortext", .frames = 1, .w = kCaretW, .h = kCaretH, .paint = paint_caret});
}

}  // namespace rd
