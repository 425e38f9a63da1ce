// Long random play through the same calls the windows make, checking after
// every operation that no card is lost or doubled.
#include <gtest/gtest.h>
#include <random>
#include "core/engines/card_board.h"

namespace rd::test {
namespace {

::testing::AssertionResult columns_descend(const Game& g) {
    for (int c = 1; c <= 7; ++c) {
        for (int r = 2; r <= 25 && g.JXPSOLF[c][r] != 0; ++r) {
            if (g.JXPSOLF[c][r] != g.JXPSOLF[c][r - 1] - 1 || g.JXPSOLFT[c][r] == g.JXPSOLFT[c][r - 1])
                return ::testing::AssertionFailure() << "column " << c << " row " << r;
        }
    }
    return ::testing::AssertionSuccess();
}

int waste_top(const Game& g) {
    if (g.JXPDECK < 1) return 0;
    if (g.JXPSOLDCKMO == 1) return g.JXPSOLF[18][g.JXPDECK] != 0 ? g.JXPDECK : 0;
    for (int r = g.JXPDECK - 2; r <= g.JXPDECK; ++r)
        if (r >= 1 && g.JXPSOLF[18][r] != 0) return r;
    return 0;
}

// A pick-up as a window finds one: any occupied tableau row, the waste top,
// a foundation top, or an empty column (which turns a card up instead).
void random_pick_up(Game& g, std::mt19937& rnd) {
    const int kind = static_cast<int>(rnd() % 3);
    if (kind == 0) {
        const int column = 1 + static_cast<int>(rnd() % 7);
        const int top = top_row(g, column);
        if (top == 0) {
            JXPSOLBGN(g);
            JXPSOLCLR(g, column);
        } else {
            pick_up(g, column, 1 + static_cast<int>(rnd() % top));
        }
    } else if (kind == 1) {
        if (const int row = waste_top(g); row != 0) pick_up(g, 18, row);
    } else {
        const int f = 14 + static_cast<int>(rnd() % 4);
        if (const int top = top_row(g, f); top != 0) pick_up(g, f, top);
    }
}

// A drop anywhere, also on covered cards and on rows that hold nothing.
void random_drop(Game& g, std::mt19937& rnd) {
    constexpr int kTargets[] = {1, 2, 3, 4, 5, 6, 7, 14, 15, 16, 17, 18, 19};
    const int pile = kTargets[rnd() % std::size(kTargets)];
    const int top = top_row(g, pile);
    int row = static_cast<int>(rnd() % 3) == 0 ? static_cast<int>(rnd() % 15) : (top == 0 ? 1 : top);
    JXPSOLMOV(g, 19, 1, pile, row);
}

TEST(CardPlay, LongRandomPlayKeepsEveryCard) {
    Game g(2024);
    std::mt19937 rnd(77);
    JXPNGSOL(g);
    int deals_won = 0;
    for (int step = 0; step < 200000; ++step) {
        const int action = static_cast<int>(rnd() % 100);
        if (action < 25) {
            JXPSOLDCK(g);
            JXPSOLBGN(g);
        } else if (action < 90) {
            random_pick_up(g, rnd);
            if (g.JXPSOLF[19][1] != 0) random_drop(g, rnd);
            ASSERT_EQ(top_row(g, 19), 0) << step;
        } else if (action < 99) {
            JXPSOLAUT(g);
        } else {
            g.JXPSOLDCKMO = static_cast<int>(rnd() % 2);
            g.JXPSOLSCOREMO = static_cast<int>(rnd() % 4);
            JXPNGSOL(g);
        }
        ASSERT_TRUE(census_ok(g)) << "step " << step;
        ASSERT_TRUE(columns_descend(g)) << "step " << step;
        ASSERT_GE(g.JXPSOLSCORE, 0);
        if (top_row(g, 14) == 13 && top_row(g, 15) == 13 && top_row(g, 16) == 13 && top_row(g, 17) == 13) {
            ++deals_won;
            JXPNGSOL(g);
        }
    }
    RecordProperty("deals_won", deals_won);
}

}  // namespace
}  // namespace rd::test
