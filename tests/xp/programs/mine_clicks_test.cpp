// Minesweeper's presses reach the mine engine against the window's own place.
#include "xp/programs/mine_clicks.h"

#include "core/engines/engines.h"
#include "program_window.h"

namespace rd::test {
namespace {

constexpr int kW = 7;
constexpr int kMine = 9, kHidden = 0, kWon = 20;

struct MineClicks : ProgramWindowXp {
    void SetUp() override {
        ProgramWindowXp::SetUp();
        open(kW);
        JMINENG(g, 0);
    }
    // The tip on the middle of cell (x, y).
    void press_cell(int x, int y) {
        aim(kW, 16 * x + 2, 16 * y + 85);
        press_mines_xp(g, kW);
    }
};

TEST_F(MineClicks, OpeningEveryFreeCellClearsTheField) {
    g.W31PX[kW] += 40;  // the field follows its window
    g.W31PY[kW] += 30;
    for (int y = 1; y < 10; ++y)
        for (int x = 1; x < 10; ++x)
            if (g.global.mineswep2[x][y] != kMine && g.global.mineswep[x][y] == kHidden) press_cell(x, y);
    EXPECT_EQ(g.minstatus, kWon);
}

TEST_F(MineClicks, AMineLosesAndTheFaceStartsAgain) {
    for (int y = 1; y < 10; ++y)
        for (int x = 1; x < 10; ++x)
            if (g.global.mineswep2[x][y] == kMine && g.minstatus == 0) press_cell(x, y);
    EXPECT_EQ(g.minstatus, 10);
    aim(kW, g.W31SX[kW] / 2, 66);
    press_mines_xp(g, kW);
    EXPECT_EQ(g.minstatus, 0);
}

}  // namespace
}  // namespace rd::test
