/*
 * Checks how JXPSOLDCK turns the stock and recycles it. Stock and waste share pile 18, and JXPDECK
 * marks the boundary: it starts at -1 with nothing turned, jumps to 24 and then counts down
 * towards row 1. Cards played from the waste leave empty rows, which JXPRESETDCK and the next draw
 * have to step over.
 */
#include <gtest/gtest.h>
#include <vector>
#include "core/engines/card_board.h"

namespace rd::test {
namespace {

// Packs rank and suit into one number, so the queen of hearts reads 12 * 10 + 3 = 123 and an empty
// row reads 0.
std::vector<int> stock_ranks(const Game& g) {
    std::vector<int> v;
    for (int r = 1; r <= 24; ++r) v.push_back(g.JXPSOLF[18][r] * 10 + g.JXPSOLFT2[18][r]);
    return v;
}

// Clears all three fields of the card, then lets JXPRESETDCK move JXPDECK to what is still
// showing.
void play_away(Game& g, int row) {
    g.JXPSOLF[18][row] = g.JXPSOLFT[18][row] = g.JXPSOLFT2[18][row] = 0;
    JXPRESETDCK(g);
}

TEST(CardStock, DrawOneTurnsEachCardThenRecycles) {
    Game g(21);
    g.JXPSOLDCKMO = 1;
    JXPNGSOL(g);
    const std::vector<int> before = stock_ranks(g);
    for (int press = 1; press <= 24; ++press) {
        JXPSOLDCK(g);
        EXPECT_EQ(g.JXPDECK, 25 - press) << press;
    }
    EXPECT_EQ(g.JXPDECKM, 1);
    JXPSOLDCK(g);  // the 25th press recycles
    EXPECT_EQ(g.JXPDECK, -1);
    EXPECT_EQ(g.JXPDECKE, 1);
    EXPECT_EQ(stock_ranks(g), before);
    JXPSOLDCK(g);
    EXPECT_EQ(g.JXPDECK, 24);
    EXPECT_EQ(g.JXPDECKE, 0);
}

TEST(CardStock, DrawThreeTurnsThreeAtATime) {
    Game g(22);
    JXPNGSOL(g);
    // Each value is the highest row of the three turned, so 24 stands for rows 22 to 24.
    const int expected[] = {24, 21, 18, 15, 12, 9, 6, 3};
    for (int deck : expected) {
        JXPSOLDCK(g);
        EXPECT_EQ(g.JXPDECK, deck);
    }
    EXPECT_EQ(g.JXPDECKM, 3);
    JXPSOLDCK(g);
    EXPECT_EQ(g.JXPDECK, -1);
}

TEST(CardStock, DrawThreeAfterTheWindowIsPlayedTurnsTheNextThree) {
    Game g(23);
    JXPNGSOL(g);
    JXPSOLDCK(g);   // rows 22..24
    JXPSOLDCK(g);   // rows 19..21
    play_away(g, 19);
    play_away(g, 20);
    play_away(g, 21);
    EXPECT_EQ(g.JXPDECK, 22);  // the earlier waste card shows again
    play_away(g, 22);
    play_away(g, 23);
    play_away(g, 24);
    EXPECT_EQ(g.JXPDECK, 24);
    JXPSOLDCK(g);
    // Rows 19 to 21 were emptied earlier, so the draw passes over them to the next cards.
    EXPECT_EQ(g.JXPDECK, 18);  // rows 16..18, not a recycle
    EXPECT_EQ(g.JXPDECKE, 0);
}

// With rows 5 to 7 showing, only row 1 is left. JXPDECK stops at 2, whose window still takes in
// row 1.
TEST(CardStock, DrawThreeNeverGoesBelowRowTwo) {
    Game g(24);
    clear_board(g);
    put(g, 18, 1, 5, Clubs);
    put(g, 18, 5, 6, Clubs);
    put(g, 18, 6, 7, Clubs);
    put(g, 18, 7, 8, Clubs);
    g.JXPDECK = 7;
    JXPSOLDCK(g);
    EXPECT_EQ(g.JXPDECK, 2);
    JXPSOLDCK(g);
    EXPECT_EQ(g.JXPDECK, -1);
    // Recycling lifts the cards to the top rows, in their order.
    EXPECT_EQ(g.JXPSOLF[18][21], 5);
    EXPECT_EQ(g.JXPSOLF[18][24], 8);
    EXPECT_EQ(g.JXPSOLF[18][20], 0);
}

TEST(CardStock, VegasLimitsThePasses) {
    // clang-format off
    struct Case { int draw_mode, scoring, passes; };
    constexpr Case kCases[] = {
        {.draw_mode = 1, .scoring = 2, .passes = 1},
        {.draw_mode = 1, .scoring = 3, .passes = 1},
        {.draw_mode = 0, .scoring = 2, .passes = 3},
        {.draw_mode = 0, .scoring = 1, .passes = 20},
        {.draw_mode = 1, .scoring = 0, .passes = 20},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.draw_mode * 10 + c.scoring);
        Game g(25);
        g.JXPSOLDCKMO = c.draw_mode;
        g.JXPSOLSCOREMO = c.scoring;
        JXPNGSOL(g);
        int recycles = 0;
        // A draw-one pass takes 24 presses and a recycle, so 500 presses give 20 recycles, enough
        // to reach the cap of 20 used for unlimited passes.
        for (int press = 0; press < 20 * 25; ++press) {
            JXPSOLDCK(g);
            if (g.JXPDECK == -1) ++recycles;
        }
        EXPECT_EQ(std::min(recycles + 1, 20), c.passes);
        if (c.passes < 20) {
            // Reaches 0 once the passes allowed at the deal are used up.
            EXPECT_EQ(g.JXPSOLVEGASCLOSE, 0);
            EXPECT_GT(g.JXPDECK, 0);  // the last pass's waste stays showing
        }
        EXPECT_TRUE(census_ok(g));
    }
}

}  // namespace
}  // namespace rd::test
