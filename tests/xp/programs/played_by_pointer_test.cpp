// The XP games played as the player plays them: every press goes through the
// frame and the desktop's dispatcher, with the pointer's tip on the place.
#include "core/engines/engines.h"
#include "program_window.h"
#include "xp/programs/paint_canvas.h"
#include "xp/shell/descriptor.h"

namespace rd::test {
namespace {

constexpr int kMines = 7, kPaint = 17;
constexpr int kMine = 9, kHidden = 0, kWon = 20;

struct PlayedByPointer : ProgramWindowXp {
    // A press with the tip on window w's point (x, y), through the frame.
    void tip(int w, int x, int y) { h.click(g.W31PX[w] + x, g.W31PY[w] + y); }
};

TEST_F(PlayedByPointer, SolitaireIsWonByPlayingTheKingsHome) {
    open(kSolitaireXp);
    for (int p = 1; p < kCardPiles; ++p)
        for (int r = 0; r < kCardRows; ++r) g.JXPSOLF[p][r] = g.JXPSOLFT[p][r] = g.JXPSOLFT2[p][r] = g.JXPSOLP[p][r] = 0;
    g.JXPDECK = -1;
    for (int s = 0; s < 4; ++s) {
        for (int r = 1; r <= 12; ++r) JXPSOLADD(g, 14 + s, r, 13 * s + r);
        JXPSOLADD(g, 1 + s, 1, 13 * s + 13);
    }
    for (int s = 0; s < 4; ++s) {
        tip(kSolitaireXp, 40 + 61 * s, 150);  // pick the King up
        tip(kSolitaireXp, 400 - 61 * s, 80);  // and lay it on its foundation
    }
    for (int f = 14; f <= 17; ++f) EXPECT_EQ(g.JXPSOLF[f][13], 13) << f;
}

TEST_F(PlayedByPointer, MinesweeperIsClearedCellByCell) {
    open(kMines);
    JMINENG(g, 0);
    for (int y = 1; y < 10; ++y)
        for (int x = 1; x < 10; ++x)
            if (g.global.mineswep2[x][y] != kMine && g.global.mineswep[x][y] == kHidden) tip(kMines, 16 * x + 2, 16 * y + 85);
    EXPECT_EQ(g.minstatus, kWon);
}

TEST_F(PlayedByPointer, PaintDrawsAndFillsOnItsCanvas) {
    open(kPaint);
    const int cx = kPaintCanvasX, cy = kPaintCanvasY;
    g.pricol = 255;
    tip(kPaint, cx + 10, cy + 10);  // the pencil, the tool at the start
    EXPECT_EQ(g.cv.surface_getpixel(paint_canvas(g), 10, 10), 255);
    tip(kPaint, 35, 70);  // the bucket
    g.pricol = 0;
    tip(kPaint, cx + 100, cy + 100);
    EXPECT_EQ(g.cv.surface_getpixel(paint_canvas(g), 200, 150), 0);
    EXPECT_EQ(g.cv.surface_getpixel(paint_canvas(g), 10, 10), 255) << "another colour stops the fill";
}

}  // namespace
}  // namespace rd::test
