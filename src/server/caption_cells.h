// The three caption cells of a server window, 45 pixels wide along the top
// right of its title bar: where each answers the pointer and lights up. The
// frame painter lights them and the press handler acts on them from the same
// boxes, so a cell lights exactly where a press on it acts.
#pragma once
#include "core/hit_test.h"
#include "core/state/window_table.h"
#include "platform/rect.h"

namespace rd {

struct Game;

struct CaptionCell {
    WinArray<int> WindowTable::*code;  // W31BTC, W31BTMA or W31BTMI
    Rect box;                          // from the frame's top right corner, as drawn
    int lit;                           // colour of the cell under the pointer
};

// clang-format off
inline constexpr CaptionCell kCloseCell    = {.code = &WindowTable::W31BTC,  .box = {-48,  1, -3,  22}, .lit = 2167023};   // red
inline constexpr CaptionCell kMaximiseCell = {.code = &WindowTable::W31BTMA, .box = {-93,  1, -48, 22}, .lit = 15198183};  // light grey
inline constexpr CaptionCell kMinimiseCell = {.code = &WindowTable::W31BTMI, .box = {-138, 1, -93, 22}, .lit = 15198183};
// clang-format on

// The cell's box on window w, as drawn.
Rect cell_box(const Game& g, const CaptionCell& c, int w);

// Whether the pointer lies in the cell of window w (strictly, at the server's drop).
bool pointer_in_cell(const Game& g, const CaptionCell& c, int w);

}  // namespace rd
