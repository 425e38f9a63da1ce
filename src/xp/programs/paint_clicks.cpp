// Every box is its own test, so where two neighbouring tool boxes share a
// pixel the later one in the table (the right column, the lower row) wins.
// The colour box hangs from the window's bottom edge and follows it when the
// window is maximised.
#include "xp/programs/paint_clicks.h"

#include "assets/paint/paint_layout.h"
#include "core/game.h"
#include "xp/programs/paint_canvas.h"
#include "xp/programs/window_hit.h"

namespace rd {

namespace {

constexpr int kToolLefts[] = {7, 25};
constexpr int kToolW = 19, kToolH = 19, kToolTop = 42, kToolStep = 18;
// Tool numbers by row, left and right.
constexpr int kToolRows = 8;
constexpr int kTools[kToolRows][2] = {{1, 2}, {3, 4}, {5, 6}, {0, 7}, {8, 9}, {10, 11}, {12, 13}, {14, 15}};

// The options of the shape tools (12 and up), one box each below the tool box.
constexpr int kFirstShapeTool = 12;
constexpr int kOptionX1 = 11, kOptionX2 = 39, kOptionTop = 199, kOptionStep = 15, kOptionH = 14, kOptions = 3;

// The colour box's two rows, from the window's bottom edge.
constexpr int kColourRowFromBottom[] = {53, 41};
constexpr int kCellH = 9;

void press_tools(Game& g, int w) {
    for (int row = 0; row < kToolRows; ++row)
        for (int side = 0; side < 2; ++side) {
            const int x = kToolLefts[side], y = kToolTop + kToolStep * row;
            if (on_window_box(g, w, {.x1 = x, .y1 = y, .x2 = x + kToolW, .y2 = y + kToolH})) g.paintool = kTools[row][side];
        }
}

void press_options(Game& g, int w) {
    if (g.paintool < kFirstShapeTool) return;
    for (int k = 0; k < kOptions; ++k) {
        const int y = kOptionTop + kOptionStep * k;
        if (on_window_box(g, w, {.x1 = kOptionX1, .y1 = y, .x2 = kOptionX2, .y2 = y + kOptionH})) g.paintool2 = k;
    }
}

// Touch mode chooses the colour of the tap's side; a mouse press the primary.
void press_colours(Game& g, int w) {
    for (int row = 0; row < paint_box::kRows; ++row)
        for (int k = 0; k < paint_box::kColumns; ++k) {
            const int x = paint_box::kFirstCellX + paint_box::kCellPitch * k;
            const int y = g.W31SY[w] - kColourRowFromBottom[row];
            if (!on_window_box(g, w, {.x1 = x, .y1 = y, .x2 = x + paint_box::kCellSize, .y2 = y + kCellH})) continue;
            const int colour = paint_box::kColours[row][k];
            if (g.global.touchmode == 1 && g.global.touchclick == 1) g.secol = colour;
            else g.pricol = colour;
        }
}

}  // namespace

void press_paint_xp(Game& g, int w) {
    press_tools(g, w);
    press_options(g, w);
    press_colours(g, w);
    press_paint_canvas(g, w);
}

}  // namespace rd
