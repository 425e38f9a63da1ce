// The keys stand on a grid below the display: the memory column at the
// left, apart from five columns of digits, operators and functions, with the
// three clearing keys wide above those five.
#include "vista/windows/calculator.h"

#include <array>
#include <string_view>

#include "core/game.h"
#include "vista/look/widgets.h"

namespace rd {

namespace {

// Caption colours: memory, clearing and operator keys red, digits blue,
// functions navy.
constexpr int kRed = 255, kBlue = 16711680, kNavy = 8388608, kBlack = 0;

struct Key {
    std::string_view caption;
    int colour;
};
// clang-format off
constexpr std::array<std::array<Key, 6>, 4> kGrid = {{
    {{{"MC", kRed}, {"7", kBlue}, {"8", kBlue},   {"9", kBlue}, {"/", kRed}, {"sqrt", kNavy}}},
    {{{"MR", kRed}, {"4", kBlue}, {"5", kBlue},   {"6", kBlue}, {"*", kRed}, {"%", kNavy}}},
    {{{"MS", kRed}, {"1", kBlue}, {"2", kBlue},   {"3", kBlue}, {"-", kRed}, {"1/x", kNavy}}},
    {{{"M+", kRed}, {"0", kBlue}, {"+/-", kBlue}, {".", kBlue}, {"+", kRed}, {"=", kRed}}},
}};
constexpr Key kClearing[] = {{"Backspace", kRed}, {"CE", kRed}, {"C", kRed}};
// clang-format on

constexpr int kMemoryX = 10, kFirstColumnX = 45, kColumnPitch = 30, kKeyW = 27, kKeyH = 21;
constexpr int kClearingY = 72, kFirstRowY = 97, kRowPitch = 23, kClearingW = 46, kClearingPitch = 50;

// A key's face, its caption in the small face centred on it.
void key(Game& g, int x, int y, int w, const Key& k) {
    JVIBT(g, x, y, kButtonNormal, w, kKeyH, "", 0, 0, kBlack);
    Canvas& c = g.cv;
    c.set_font("sans7");
    c.set_halign(HAlign::Left);
    c.text_colour(x + half_rounded(w) - half_rounded(c.text_width(k.caption)), y + 6, k.caption, k.colour);
}

}  // namespace

void draw_calculator_vista(Game& g) {
    Canvas& c = g.cv;
    const int w = g.window;
    const int px = g.W31PX[w], py = g.W31PY[w];
    const Rect display = kCalculatorDisplay.moved(px, py), mark = kCalculatorMemoryMark.moved(px, py);
    JVITXTAREA(g, display.x1, display.y1, display.w(), display.h(), kTextBoxWhite);
    c.set_font("sans7");
    c.set_halign(HAlign::Right);
    c.text_colour(display.x2 - 5, display.y1 + 6, g.calcdigit, kBlack);
    c.set_halign(HAlign::Left);
    // The memory mark shows "M" while the memory holds a number.
    JVITXTAREA(g, mark.x1, mark.y1, mark.w(), mark.h(), kTextBoxGreyGreen);
    if (g.calcM != "0") c.text_colour(mark.x1 + 10, mark.y1 + 6, "M", kBlack);
    for (int k = 0; k < 3; ++k) key(g, px + kFirstColumnX + kClearingPitch * k, py + kClearingY, kClearingW, kClearing[k]);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col) {
            const int x = col == 0 ? kMemoryX : kFirstColumnX + kColumnPitch * (col - 1);
            key(g, px + x, py + kFirstRowY + kRowPitch * row, kKeyW, kGrid[row][col]);
        }
}

}  // namespace rd
