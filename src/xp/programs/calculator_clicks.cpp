// The keys in the order they are searched: the top row of three wide keys,
// then four rows of six, each row from the right. The square root, percent,
// reciprocal and sign keys are drawn but pass nothing to the engine; a press
// on one still ends the search.
#include "xp/programs/calculator_clicks.h"

#include <string>

#include "core/engines/engines.h"
#include "xp/programs/window_hit.h"

namespace rd {

namespace {

struct Key {
    Rect box;
    const char* name;  // nullptr: drawn, no effect
};

constexpr int kRowTops[] = {93, 117, 141, 165};
constexpr int kRowH = 20;
constexpr int kColumnLefts[] = {164, 133, 102, 71, 40, 9};
constexpr int kKeyW = 26;

constexpr Rect key_box(int row, int column) {
    return {.x1 = kColumnLefts[column], .y1 = kRowTops[row], .x2 = kColumnLefts[column] + kKeyW, .y2 = kRowTops[row] + kRowH};
}

// clang-format off
constexpr Key kKeys[] = {
    {.box = lifted_bottom({.x1 = 144, .y1 = 66, .x2 = 190, .y2 = 87}), .name = "C"},
    {.box = lifted_bottom({.x1 = 93,  .y1 = 66, .x2 = 139, .y2 = 87}), .name = "CE"},
    {.box = lifted_bottom({.x1 = 42,  .y1 = 66, .x2 = 88,  .y2 = 87}), .name = "BACK"},
    {.box = key_box(0, 0), .name = nullptr}, {.box = key_box(0, 1), .name = "/"}, {.box = key_box(0, 2), .name = "9"},
    {.box = key_box(0, 3), .name = "8"},     {.box = key_box(0, 4), .name = "7"}, {.box = key_box(0, 5), .name = "MC"},
    {.box = key_box(1, 0), .name = nullptr}, {.box = key_box(1, 1), .name = "*"}, {.box = key_box(1, 2), .name = "6"},
    {.box = key_box(1, 3), .name = "5"},     {.box = key_box(1, 4), .name = "4"}, {.box = key_box(1, 5), .name = "MR"},
    {.box = key_box(2, 0), .name = nullptr}, {.box = key_box(2, 1), .name = "-"}, {.box = key_box(2, 2), .name = "3"},
    {.box = key_box(2, 3), .name = "2"},     {.box = key_box(2, 4), .name = "1"}, {.box = key_box(2, 5), .name = "MS"},
    {.box = key_box(3, 0), .name = "="},     {.box = key_box(3, 1), .name = "+"}, {.box = key_box(3, 2), .name = "."},
    {.box = key_box(3, 3), .name = nullptr}, {.box = key_box(3, 4), .name = "0"}, {.box = key_box(3, 5), .name = "M+"},
};
// clang-format on

}  // namespace

void press_calculator_xp(Game& g, int w) {
    for (const Key& k : kKeys) {
        if (!on_window_box(g, w, k.box)) continue;
        if (k.name != nullptr) J31calculator(g, k.name);
        return;
    }
}

}  // namespace rd
