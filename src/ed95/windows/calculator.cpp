/*
 * Draws the calculator window and passes presses on its keys to the shared key handler, with one
 * table of key faces serving both jobs. The painter walks that table to draw the keys, and the
 * table the press handler gets is built from it at compile time, so a key moved there moves on
 * screen and under the pointer together. No arithmetic is done here: the painter shows g.calcdigit
 * as it stands.
 */
#include "ed95/windows/calculator.h"

#include <string_view>

#include "core/dispatch.h"
#include "core/game.h"
#include "family/classic/classic.h"
#include "family/classic/widgets.h"
#include "look/pieces.h"

namespace rd {

namespace {

// Caption colours, as the real calculator sorts its keys: clearing keys in
// maroon, memory keys and operators in red, digits in blue, functions in navy.
constexpr int kMaroon = 128, kRed = 255, kBlue = 16711680, kNavy = look95::kNavy;

// Narrow keys from x 49 rightwards stand 30 apart, so a width of 27 leaves a gap of 3 pixels. Rows
// from y 95 down stand 25 apart, so a height of 17 leaves 8. A larger size has to stay within
// those steps or neighbouring keys overlap.
constexpr int kWideKey = 37, kKeyWidth = 27, kKeyHeight = 17;

// clang-format off
constexpr CalculatorKeyFace kKeyFaces[] = {
    {.x = 80,  .y = 70,  .w = kWideKey,  .caption = "Back", .colour = kMaroon, .code = "BACK"},
    {.x = 120, .y = 70,  .w = kWideKey,  .caption = "CE",   .colour = kMaroon, .code = "CE"},
    {.x = 160, .y = 70,  .w = kWideKey,  .caption = "C",    .colour = kMaroon, .code = "C"},

    {.x = 10,  .y = 95,  .w = kKeyWidth, .caption = "MC",   .colour = kRed,    .code = "MC"},
    {.x = 49,  .y = 95,  .w = kKeyWidth, .caption = "7",    .colour = kBlue,   .code = "7"},
    {.x = 79,  .y = 95,  .w = kKeyWidth, .caption = "8",    .colour = kBlue,   .code = "8"},
    {.x = 109, .y = 95,  .w = kKeyWidth, .caption = "9",    .colour = kBlue,   .code = "9"},
    {.x = 139, .y = 95,  .w = kKeyWidth, .caption = "/",    .colour = kRed,    .code = "/"},
    {.x = 169, .y = 95,  .w = kKeyWidth, .caption = "sqrt", .colour = kNavy,   .code = "SQRT"},

    {.x = 10,  .y = 120, .w = kKeyWidth, .caption = "MR",   .colour = kRed,    .code = "MR"},
    {.x = 49,  .y = 120, .w = kKeyWidth, .caption = "4",    .colour = kBlue,   .code = "4"},
    {.x = 79,  .y = 120, .w = kKeyWidth, .caption = "5",    .colour = kBlue,   .code = "5"},
    {.x = 109, .y = 120, .w = kKeyWidth, .caption = "6",    .colour = kBlue,   .code = "6"},
    {.x = 139, .y = 120, .w = kKeyWidth, .caption = "*",    .colour = kRed,    .code = "*"},
    {.x = 169, .y = 120, .w = kKeyWidth, .caption = "%",    .colour = kNavy,   .code = nullptr},

    {.x = 10,  .y = 145, .w = kKeyWidth, .caption = "MS",   .colour = kRed,    .code = "MS"},
    {.x = 49,  .y = 145, .w = kKeyWidth, .caption = "1",    .colour = kBlue,   .code = "1"},
    {.x = 79,  .y = 145, .w = kKeyWidth, .caption = "2",    .colour = kBlue,   .code = "2"},
    {.x = 109, .y = 145, .w = kKeyWidth, .caption = "3",    .colour = kBlue,   .code = "3"},
    {.x = 139, .y = 145, .w = kKeyWidth, .caption = "-",    .colour = kRed,    .code = "-"},
    {.x = 169, .y = 145, .w = kKeyWidth, .caption = "1/x",  .colour = kNavy,   .code = "1/x"},

    {.x = 10,  .y = 170, .w = kKeyWidth, .caption = "M+",   .colour = kRed,    .code = "M+"},
    {.x = 49,  .y = 170, .w = kKeyWidth, .caption = "0",    .colour = kBlue,   .code = "0"},
    {.x = 79,  .y = 170, .w = kKeyWidth, .caption = "+/-",  .colour = kBlue,   .code = "+/-"},
    {.x = 109, .y = 170, .w = kKeyWidth, .caption = ".",    .colour = kBlue,   .code = "."},
    {.x = 139, .y = 170, .w = kKeyWidth, .caption = "+",    .colour = kRed,    .code = "+"},
    {.x = 169, .y = 170, .w = kKeyWidth, .caption = "=",    .colour = kRed,    .code = "="},
};
// clang-format on
static_assert(std::size(kKeyFaces) == 27);

// The height is passed separately because the faces carry only a position and a width.
constexpr auto kKeys = calculator_keys(kKeyFaces, kKeyHeight);

constexpr int kDisplayX = 10, kDisplayY = 46, kDisplayW = 187, kDisplayH = 17;
// The right end of the number, 9 pixels inside the display's right edge at 10 + 187 = 197.
constexpr int kDigitsRight = 188, kDigitsY = 50;
constexpr int kMemoryX = 10, kMemoryY = 70;
constexpr int kWhiteField = 1, kGreyField = 0;

}  // namespace

void paint_calculator(Game& g) {
    const int x = g.W31PX[g.window], y = g.W31PY[g.window];
    J95TXTAREA(g, x + kDisplayX, y + kDisplayY, kDisplayW, kDisplayH, kWhiteField);
    // The memory box stays empty, whatever the memory holds.
    J95TXTAREA(g, x + kMemoryX, y + kMemoryY, kKeyWidth, kKeyHeight, kGreyField);

    g.cv.set_font(look95::kLook95.body_font);
    g.cv.set_colour(look95::kBlack);
    // The number hangs from its right end, so a longer one grows to the left. Left alignment is
    // restored straight afterwards, or later text on this canvas would hang from its right end
    // too.
    g.cv.set_halign(HAlign::Right);
    g.cv.text(x + kDigitsRight, y + kDigitsY, g.calcdigit);
    g.cv.set_halign(HAlign::Left);

    // The loop doesn't look at the key codes, so "%", whose code is null, is drawn like the rest.
    for (const CalculatorKeyFace& k : kKeyFaces) {
        const TextOffset at = centred_text(g.cv, k.w, kKeyHeight, k.caption);
        J95BT(g, x + k.x, y + k.y, 1, k.w, kKeyHeight, k.caption, at.dx, at.dy, k.colour);
    }
}

void press_calculator(Game& g, int w) { press_calculator_key(g, w, kKeys); }

}  // namespace rd
