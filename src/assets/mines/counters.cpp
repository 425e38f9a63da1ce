// The mine game's counters: seven-segment digits (J31mined, 13 x 23, frames
// 0..9), the minus sign (J31minedm) and the sunken black box they sit in
// (JXPmine_num, 43 x 26, holding three digits from its (2, 2)).
#include <array>

#include "assets/families.h"
#include "assets/mines/mine_bevels.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kDigitW = 13, kDigitH = 23;
constexpr int kBoxW = 43, kBoxH = 26;
constexpr int kLit = make_colour(255, 0, 0);
constexpr int kUnlit = make_colour(72, 0, 0);

// Segments a..g: top, upper right, lower right, bottom, lower left, upper
// left, middle.
enum Segment { A = 1, B = 2, C = 4, D = 8, E = 16, F = 32, G = 64 };

// clang-format off
constexpr std::array<int, 10> kDigitSegments = {
    A | B | C | D | E | F,      // 0
    B | C,                      // 1
    A | B | D | E | G,          // 2
    A | B | C | D | G,          // 3
    B | C | F | G,              // 4
    A | C | D | F | G,          // 5
    A | C | D | E | F | G,      // 6
    A | B | C,                  // 7
    A | B | C | D | E | F | G,  // 8
    A | B | C | D | F | G,      // 9
};
// clang-format on

// Each segment is three pixels thick and pointed at both ends, so the
// segments part along the diagonals as on a real display.
void horizontal(Canvas& c, int y, int colour) {
    for (int i = 0; i < 3; ++i) {
        const int inset = i == 1 ? 0 : 1;
        box(c, 3 + inset, y + i, kDigitW - 6 - 2 * inset, 1, colour);
    }
}

void vertical(Canvas& c, int x, int y, int len, int colour) {
    for (int i = 0; i < 3; ++i) {
        const int inset = i == 1 ? 0 : 1;
        box(c, x + i, y + inset, 1, len - 2 * inset, colour);
    }
}

void paint_segments(Canvas& c, int lit) {
    box(c, 0, 0, kDigitW, kDigitH, kBlack);
    auto ink = [lit](int s) { return lit & s ? kLit : kUnlit; };
    horizontal(c, 1, ink(A));
    horizontal(c, 10, ink(G));
    horizontal(c, 19, ink(D));
    vertical(c, 1, 2, 9, ink(F));
    vertical(c, 1, 12, 9, ink(E));
    vertical(c, kDigitW - 4, 2, 9, ink(B));
    vertical(c, kDigitW - 4, 12, 9, ink(C));
}

void paint_digit(Canvas& c, int frame) { paint_segments(c, kDigitSegments[static_cast<size_t>(frame)]); }
void paint_minus(Canvas& c, int) { paint_segments(c, G); }

void paint_counter_box(Canvas& c, int) {
    draw_bevel(c, Rect::sized(0, 0, kBoxW, kBoxH), mines::kCounterBox);
}

}  // namespace

void register_mine_counter_sprites(SpriteBank& bank) {
    bank.add({.name = "J31mined", .frames = 10, .w = kDigitW, .h = kDigitH, .paint = paint_digit});
    bank.add({.name = "J31minedm", .frames = 1, .w = kDigitW, .h = kDigitH, .paint = paint_minus});
    bank.add({.name = "JXPmine_num", .frames = 1, .w = kBoxW, .h = kBoxH, .paint = paint_counter_box});
}

}  // namespace rd
