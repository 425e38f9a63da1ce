/*
 * Paints the Calculator and turns presses into engine keys, both from the one table kKeyFaces, so
 * a key moved there moves its picture and its press box together. The painter reads the window's
 * place, the display text calcdigit and the memory calcM from g and changes none of them; presses
 * go through kKeys to the shared engine. Offsets in the table and the constants count from the
 * window's top left corner.
 */
#include "nt4/programs/calculator.h"

#include <string_view>

#include "core/dispatch.h"
#include "core/game.h"
#include "family/classic/widgets.h"
#include "nt4/look/buttons.h"
#include "nt4/look/look_nt4.h"

namespace rd {

namespace {

using namespace look_nt4;

// Caption colours: clearing keys in dark red, memory keys and operators in
// red, digits in blue, functions in dark blue.
constexpr int kDarkRed = 128, kRed = 255, kBlue = 16711680, kDarkBlue = 8388608;
// Keys in a row stand 4 pixels apart: 66 + 36 = 102 and the next starts at 106, or 107 + 49 = 156
// and then 160. Rows start 34 apart, which leaves 6 between them.
constexpr int kWideKey = 49, kKey = 36, kKeyH = 28;
constexpr int kNoFocus = -1;

// clang-format off
constexpr CalculatorKeyFace kKeyFaces[] = {
    {.x = 107, .y = 93,  .w = kWideKey, .caption = "Back", .colour = kDarkRed,  .code = "BACK"},
    {.x = 160, .y = 93,  .w = kWideKey, .caption = "CE",   .colour = kDarkRed,  .code = "CE"},
    {.x = 213, .y = 93,  .w = kWideKey, .caption = "C",    .colour = kDarkRed,  .code = "C"},

    {.x = 14,  .y = 127, .w = kKey,     .caption = "MC",   .colour = kRed,      .code = "MC"},
    {.x = 66,  .y = 127, .w = kKey,     .caption = "7",    .colour = kBlue,     .code = "7"},
    {.x = 106, .y = 127, .w = kKey,     .caption = "8",    .colour = kBlue,     .code = "8"},
    {.x = 146, .y = 127, .w = kKey,     .caption = "9",    .colour = kBlue,     .code = "9"},
    {.x = 186, .y = 127, .w = kKey,     .caption = "/",    .colour = kRed,      .code = "/"},
    {.x = 226, .y = 127, .w = kKey,     .caption = "sqrt", .colour = kDarkBlue, .code = "SQRT"},

    {.x = 14,  .y = 161, .w = kKey,     .caption = "MR",   .colour = kRed,      .code = "MR"},
    {.x = 66,  .y = 161, .w = kKey,     .caption = "4",    .colour = kBlue,     .code = "4"},
    {.x = 106, .y = 161, .w = kKey,     .caption = "5",    .colour = kBlue,     .code = "5"},
    {.x = 146, .y = 161, .w = kKey,     .caption = "6",    .colour = kBlue,     .code = "6"},
    {.x = 186, .y = 161, .w = kKey,     .caption = "*",    .colour = kRed,      .code = "*"},
    {.x = 226, .y = 161, .w = kKey,     .caption = "%",    .colour = kDarkBlue, .code = nullptr},

    {.x = 14,  .y = 195, .w = kKey,     .caption = "MS",   .colour = kRed,      .code = "MS"},
    {.x = 66,  .y = 195, .w = kKey,     .caption = "1",    .colour = kBlue,     .code = "1"},
    {.x = 106, .y = 195, .w = kKey,     .caption = "2",    .colour = kBlue,     .code = "2"},
    {.x = 146, .y = 195, .w = kKey,     .caption = "3",    .colour = kBlue,     .code = "3"},
    {.x = 186, .y = 195, .w = kKey,     .caption = "-",    .colour = kRed,      .code = "-"},
    {.x = 226, .y = 195, .w = kKey,     .caption = "1/x",  .colour = kDarkBlue, .code = "1/x"},

    {.x = 14,  .y = 229, .w = kKey,     .caption = "M+",   .colour = kRed,      .code = "M+"},
    {.x = 66,  .y = 229, .w = kKey,     .caption = "0",    .colour = kBlue,     .code = "0"},
    {.x = 106, .y = 229, .w = kKey,     .caption = "+/-",  .colour = kBlue,     .code = "+/-"},
    {.x = 146, .y = 229, .w = kKey,     .caption = ".",    .colour = kBlue,     .code = "."},
    {.x = 186, .y = 229, .w = kKey,     .caption = "+",    .colour = kRed,      .code = "+"},
    {.x = 226, .y = 229, .w = kKey,     .caption = "=",    .colour = kRed,      .code = "="},
};
// clang-format on
static_assert(std::size(kKeyFaces) == 27);

// Built at compile time from the faces and their common height. The "%" face has a null code, so
// it is drawn like the others but has no engine key to send.
constexpr auto kKeys = calculator_keys(kKeyFaces, kKeyH);

constexpr int kDisplayX = 14, kDisplayY = 61, kDisplayW = 249, kDisplayH = 26;
// The digits end at 253, 10 pixels inside the display's right edge at 14 + 249 = 263.
constexpr int kDigitsRight = 253, kDigitsY = 64;
constexpr int kMemoryX = 14, kMemoryY = 93, kMemoryW = 36, kMemoryH = 26;
constexpr int kMemoryMarkX = 27, kMemoryMarkY = 98;
constexpr int kWhiteField = 1, kGreyField = 0;

}  // namespace

// The fields come first because their fill would cover the digits and the memory mark.
void paint_calculator_nt4(Game& g) {
    const int w = kCalculatorWindowNt4;
    const int x = g.W31PX[w], y = g.W31PY[w];
    J95TXTAREA(g, x + kDisplayX, y + kDisplayY, kDisplayW, kDisplayH, kWhiteField);
    J95TXTAREA(g, x + kMemoryX, y + kMemoryY, kMemoryW, kMemoryH, kGreyField);
    // The etched line under the menu bar.
    g.cv.set_colour(kWhite);
    g.cv.rect(x + 3, y + 47, x + 271, y + 48);
    // Both rectangles name y + 47, so the grey one is drawn second and wins wherever they meet.
    g.cv.set_colour(kDarkGrey);
    g.cv.rect(x + 3, y + 46, x + 271, y + 47);

    g.cv.set_font("msans7");
    g.cv.set_colour(kBlack);
    // Right alignment makes x + 253 the fixed end, so a longer number grows to the left. It must
    // be undone before the "M", which is placed by its left edge.
    g.cv.set_halign(HAlign::Right);
    g.cv.text(x + kDigitsRight, y + kDigitsY, g.calcdigit);
    g.cv.set_halign(HAlign::Left);
    // Any memory value other than "0" shows the mark.
    if (g.calcM != "0") g.cv.text(x + kMemoryMarkX, y + kMemoryMarkY, "M");

    // Every key is passed as enabled with index -1, so none gets the default frame. The window
    // number makes JNT4BT choose the bold font and return before the focus dots.
    for (const CalculatorKeyFace& k : kKeyFaces) JNT4BT(g, x + k.x, y + k.y, 1, k.w, kKeyH, k.caption, k.colour, kNoFocus, w);
}

// Only the engine key is handled here; the pressed look comes from the painter, where JNT4BT tests
// the pointer itself.
void press_calculator_nt4(Game& g) { press_calculator_key(g, kCalculatorWindowNt4, kKeys); }

}  // namespace rd
