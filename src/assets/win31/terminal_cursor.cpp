// J31TerminalInput: Terminal's blinking block cursor, 0 shown (a black cell
// the size of a character), 1 hidden (the white of the terminal area).
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

constexpr int kCellW = 7, kCellH = 12;

void paint_cursor(Canvas& c, int frame) { art::box(c, 0, 0, kCellW, kCellH, frame == 0 ? art::kBlack : art::kWhite); }

}  // namespace

void register_win31_terminal_cursor_sprites(SpriteBank& bank) {
    bank.add({.name = "J31TerminalInput", .frames = 2, .w = kCellW, .h = kCellH, .paint = paint_cursor});
}

}  // namespace rd
