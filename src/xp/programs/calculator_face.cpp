// The keys stand on a grid of six columns 31 px apart and four rows 24 px
// apart below a row of three wide keys; the top row's keys are a pixel
// shorter, as their press boxes end a pixel higher.
#include "xp/programs/calculator_face.h"

#include <array>

#include "core/game.h"
#include "xp/look/look_xp.h"
#include "xp/programs/face_parts.h"

namespace rd {

namespace {

constexpr int kBlue = make_colour(0, 0, 255), kRed = make_colour(255, 0, 0);

constexpr Rect key(int row, int column) {
    const int x = 9 + 31 * column, y = 93 + 24 * row;
    return {.x1 = x, .y1 = y, .x2 = x + 26, .y2 = y + 20};
}
constexpr Rect wide(int x) { return {.x1 = x, .y1 = 66, .x2 = x + 46, .y2 = 86}; }

// clang-format off
constexpr std::array<CalculatorKeyXp, 27> kKeys = {{
    {.caption = "Backspace", .box = wide(42),    .red = true},
    {.caption = "CE",        .box = wide(93),    .red = true},
    {.caption = "C",         .box = wide(144),   .red = true},
    {.caption = "MC",   .box = key(0, 0), .red = true},  {.caption = "7", .box = key(0, 1), .red = false},
    {.caption = "8",    .box = key(0, 2), .red = false}, {.caption = "9", .box = key(0, 3), .red = false},
    {.caption = "/",    .box = key(0, 4), .red = true},  {.caption = "sqrt", .box = key(0, 5), .red = false},
    {.caption = "MR",   .box = key(1, 0), .red = true},  {.caption = "4", .box = key(1, 1), .red = false},
    {.caption = "5",    .box = key(1, 2), .red = false}, {.caption = "6", .box = key(1, 3), .red = false},
    {.caption = "*",    .box = key(1, 4), .red = true},  {.caption = "%", .box = key(1, 5), .red = false},
    {.caption = "MS",   .box = key(2, 0), .red = true},  {.caption = "1", .box = key(2, 1), .red = false},
    {.caption = "2",    .box = key(2, 2), .red = false}, {.caption = "3", .box = key(2, 3), .red = false},
    {.caption = "-",    .box = key(2, 4), .red = true},  {.caption = "1/x", .box = key(2, 5), .red = false},
    {.caption = "M+",   .box = key(3, 0), .red = true},  {.caption = "0", .box = key(3, 1), .red = false},
    {.caption = "+/-",  .box = key(3, 2), .red = false}, {.caption = ".", .box = key(3, 3), .red = false},
    {.caption = "+",    .box = key(3, 4), .red = true},  {.caption = "=", .box = key(3, 5), .red = true},
}};
// clang-format on

constexpr Rect kDisplay = {.x1 = 9, .y1 = 39, .x2 = 191, .y2 = 59};
constexpr Rect kMemoryMark = {.x1 = 9, .y1 = 66, .x2 = 36, .y2 = 86};
constexpr int kDisplayTextInset = 5, kTextDy = 6;

}  // namespace

std::span<const CalculatorKeyXp> calculator_keys_xp() { return kKeys; }

void paint_calculator_xp(Game& g) {
    const int w = g.window;
    g.cv.set_font("sans7");
    const Rect display = on_screen(g, w, kDisplay);
    white_well_xp(g, display);
    g.cv.set_halign(HAlign::Right);
    g.cv.text_colour(display.x2 - kDisplayTextInset, display.y1 + kTextDy, g.calcdigit, look_xp::kBlack);
    g.cv.set_halign(HAlign::Left);

    // The memory mark's well shows "M" while the memory holds a number.
    const Rect mark = on_screen(g, w, kMemoryMark);
    white_well_xp(g, mark);
    if (g.calcM != "0") g.cv.text_colour(mark.x1 + 10, mark.y1 + kTextDy, "M", look_xp::kBlack);

    for (const CalculatorKeyXp& k : kKeys) centred_button_xp(g, on_screen(g, w, k.box), k.caption, k.red ? kRed : kBlue);
}

}  // namespace rd
