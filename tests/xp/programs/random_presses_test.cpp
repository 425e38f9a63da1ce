// Random presses over and around the Calculator, Paint and Minesweeper
// windows, at their own places and moved: every handler keeps its state in
// range, whatever lies under the pointer.
#include <set>

#include "assets/paint/paint_layout.h"
#include "core/engines/engines.h"
#include "program_window.h"
#include "xp/programs/calculator_clicks.h"
#include "xp/programs/mine_clicks.h"
#include "xp/programs/paint_canvas.h"
#include "xp/programs/paint_clicks.h"

namespace rd::test {
namespace {

using RandomPresses = ProgramWindowXp;

constexpr int kMines = 7, kCalculator = 9, kPaint = 17;

// Moves the window, puts the pointer near it and calls the handler directly, without the
// dispatcher's test of what lies under the pointer. The corner is drawn first because the pointer
// is measured from it: with the corner at 50 and a width of 300, x falls between 30 and 370, up to
// 20 pixels outside either side.
void press_anywhere(Game& g, int w, void (*handler)(Game&, int)) {
    g.W31PX[w] = g.rng.uniform_rounded(-10, 200);
    g.W31PY[w] = g.rng.uniform_rounded(-10, 100);
    g.global._posX = g.W31PX[w] + g.rng.uniform_rounded(-20, g.W31SX[w] + 20);
    g.global._posY = g.W31PY[w] + g.rng.uniform_rounded(-20, g.W31SY[w] + 20);
    handler(g, w);
}

TEST_F(RandomPresses, KeepEveryProgramsStateInRange) {
    for (int w : {kMines, kCalculator, kPaint}) open(w);
    JMINENG(g, 0);
    std::set<int> palette;
    // The colours a press may leave chosen are those of the paint box and the one Paint starts
    // with. The starting colour is added before the first press, while it is still the chosen one.
    for (const auto& row : paint_box::kColours) palette.insert(std::begin(row), std::end(row));
    palette.insert(g.pricol);
    for (int i = 0; i < 5000; ++i) {
        press_anywhere(g, kCalculator, press_calculator_xp);
        press_anywhere(g, kPaint, press_paint_xp);
        press_anywhere(g, kMines, press_mines_xp);
        // A new board is dealt only on every fiftieth round, so that a board whose status has left
        // 0 also gets many presses before it is replaced.
        if (g.minstatus != 0 && i % 50 == 0) JMINENG(g, 0);
        // The ranges are checked after each round of three presses, so a failure stops at the
        // round that caused it and not at the end of the 5000.
        ASSERT_GE(g.paintool, 0);
        ASSERT_LE(g.paintool, 15);
        ASSERT_GE(g.paintool2, 0);
        ASSERT_LE(g.paintool2, 2);
        ASSERT_TRUE(palette.count(g.pricol)) << g.pricol;
        ASSERT_FALSE(g.calcdigit.empty());
    }
    // No press may have resized the canvas, wherever it landed.
    const Bitmap& canvas = *g.cv.surface_bitmap(paint_canvas(g));
    EXPECT_EQ(canvas.width(), kPaintCanvasW);
    EXPECT_EQ(canvas.height(), kPaintCanvasH);
}

}  // namespace
}  // namespace rd::test
