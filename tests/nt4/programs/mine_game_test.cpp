// The NT 4.0 mine game by the pointer: a cell opens under the tip, a mine
// loses and the face press starts anew, the right press cycles the marks with
// the counter, and the counters show their three places.
#include "nt4/programs/mine_game.h"

#include <gtest/gtest.h>

#include "core/engines/engines.h"
#include "nt4/desktop/desktop_nt4.h"

namespace rd::test {
namespace {

struct MineGameNt4 : DesktopNt4 {
    void SetUp() override {
        DesktopNt4::SetUp();
        open(kMineGameNt4);
    }
    int x0() const { return g.W31PX[kMineGameNt4]; }
    int y0() const { return g.W31PY[kMineGameNt4]; }
    // The middle of cell (X, Y) as drawn, from the screen's corner.
    int cell_x(int x) const { return x0() + 16 * x - 3 + 8; }
    int cell_y(int y) const { return y0() + 16 * y + 77 + 8; }
    // A field with one mine, at (1, 1), and the numbers round it.
    void one_mine() {
        for (int x = 0; x < kMineGrid; ++x)
            for (int y = 0; y < kMineGrid; ++y) g.global.mineswep[x][y] = g.global.mineswep2[x][y] = 0;
        g.global.mineswep2[1][1] = 9;
        g.global.globalb = 0;
        g.JMineM = 1;
        chkmine(g);
    }
};

TEST_F(MineGameNt4, TheFieldIsEightByEightWithTenMines) {
    EXPECT_EQ(g.JmineL1, 9);
    EXPECT_EQ(g.JMineM, 10);
    h.frame();
    for (int x = 1; x <= 8; ++x) EXPECT_TRUE(shows("J31minet", 0, x0() + 16 * x - 3, y0() + 16 * 8 + 77)) << x;
}

TEST_F(MineGameNt4, APressOpensTheCellUnderTheTipAndAnEmptyOneItsArea) {
    one_mine();
    h.click(cell_x(2), cell_y(1));
    EXPECT_EQ(g.global.mineswep[2][1], 1);
    EXPECT_EQ(g.global.mineswep[3][1], 0) << "a number opens alone";
    h.click(cell_x(8), cell_y(8));
    EXPECT_EQ(g.minstatus, 20) << "the flood opens every other cell: won";
    EXPECT_EQ(g.global.mineswep[1][1], 2) << "the mine is flagged";
}

TEST_F(MineGameNt4, AMineLosesAndTheFaceStartsANewGame) {
    one_mine();
    h.click(cell_x(1), cell_y(1));
    EXPECT_EQ(g.minstatus, 10);
    EXPECT_EQ(g.global.mineswep2[1][1], 10);
    h.frame();
    EXPECT_EQ(g.JmineC, 2);
    const int face = x0() + 77;  // half of 154
    h.click(face, y0() + 66);
    EXPECT_EQ(g.minstatus, 0);
    EXPECT_EQ(g.JmineC, 0);
    EXPECT_EQ(g.global.globalb, 10);
}

TEST_F(MineGameNt4, ARightPressCyclesFlagQuestionAndHiddenWithTheCounter) {
    struct Step {
        int cover, left;
    };
    const Step steps[] = {{2, 9}, {3, 9}, {0, 10}};
    const int x = cell_x(4), y = cell_y(5);
    for (const Step& s : steps) {
        h.right(x, y - 7);
        EXPECT_EQ(g.global.mineswep[4][5], s.cover);
        EXPECT_EQ(g.global.globalb, s.left);
    }
}

TEST_F(MineGameNt4, TheCountersShowThreePlaces) {
    struct Case {
        int left;
        double time;
        int left_frames[3], time_frames[3];  // -1 the minus sign
    };
    const Case cases[] = {
        {.left = -5, .time = 7, .left_frames = {-1, 0, 5}, .time_frames = {0, 0, 7}},
        {.left = 10, .time = 1000, .left_frames = {0, 1, 0}, .time_frames = {0, 0, 0}},
        {.left = 3, .time = 1234, .left_frames = {0, 0, 3}, .time_frames = {2, 3, 4}},
    };
    for (const Case& c : cases) {
        g.global.globalb = c.left;
        g.minetime = c.time;
        h.frame();
        for (int i = 0; i < 3; ++i) {
            const int lf = c.left_frames[i], tf = c.time_frames[i];
            EXPECT_TRUE(lf < 0 ? shows("J31minedm", 0, x0() + 18 + 13 * i, y0() + 56)
                               : shows("J31mined", lf, x0() + 18 + 13 * i, y0() + 56))
                << c.left << " place " << i;
            EXPECT_TRUE(shows("J31mined", tf, x0() + 154 - 54 + 13 * i, y0() + 56)) << c.time << " place " << i;
        }
    }
}

}  // namespace
}  // namespace rd::test
