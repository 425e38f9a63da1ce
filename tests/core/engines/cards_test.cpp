/*
 * Checks the deal, the moves, the turning of face-down cards and the automatic play of the card
 * game. Apart from the deal tests, most boards are laid by hand with clear_board and put, so that
 * a single rule decides the outcome. A move follows the order a window uses: pick_up lifts cards
 * into pile 19, then JXPSOLMOV places them or sends them back to the origin that pick_up recorded.
 * Piles 1 to 7 are the columns, 8 to 13 their face-down cards, 14 to 17 the foundations and 18 the
 * stock with the waste.
 */
#include <gtest/gtest.h>
#include <set>
#include <vector>
#include "core/engines/card_board.h"

namespace rd::test {
namespace {

// Deals 50 times into the same Game, so cards left over from an earlier deal would show up as
// extra rows or in the census.
TEST(CardDeal, HoldsAllFiftyTwoCardsInTheDealtPlaces) {
    Game g(7);
    for (int deal = 0; deal < 50; ++deal) {
        JXPNGSOL(g);
        std::set<int> codes;
        for (int slot = 1; slot <= 52; ++slot) codes.insert(g.JXPDECKTEMP[slot]);
        // Fifty-two different codes with lowest 1 and highest 52 can only be the full pack.
        ASSERT_EQ(codes.size(), 52u);
        EXPECT_EQ(*codes.begin(), 1);
        EXPECT_EQ(*codes.rbegin(), 52);
        for (int column = 1; column <= 7; ++column) {
            EXPECT_EQ(top_row(g, column), 1) << column;
            // The face-down cards of a column lie six piles further on: column 2 has one in pile
            // 8, column 7 has six in pile 13. That makes 7 face up, 21 face down and 24 in the
            // stock, 52 in all.
            if (column >= 2) { EXPECT_EQ(top_row(g, column + 6), column - 1) << column; }
        }
        EXPECT_EQ(top_row(g, 18), 24);
        for (int f = 14; f <= 17; ++f) EXPECT_EQ(top_row(g, f), 0);
        EXPECT_EQ(top_row(g, 19), 0);
        EXPECT_EQ(g.JXPDECK, -1);
        EXPECT_EQ(g.JXPSOLBEGIN, 0);
        ASSERT_TRUE(census_ok(g));
    }
}

TEST(CardDeal, ShufflesEveryDealAndRepeatsUnderOneSeed) {
    // A generator reseeded before every draw from a standing clock gives the
    // same code over and over; seeded once per deal, the deals differ.
    Game a(99), b(99);
    // Holds whole deal orders, so its size falls below 40 as soon as one deal repeats another.
    std::set<std::vector<int>> deals;
    for (int deal = 0; deal < 40; ++deal) {
        JXPNGSOL(a);
        JXPNGSOL(b);
        std::vector<int> order(a.JXPDECKTEMP.begin(), a.JXPDECKTEMP.end());
        std::vector<int> again(b.JXPDECKTEMP.begin(), b.JXPDECKTEMP.end());
        EXPECT_EQ(order, again);
        deals.insert(order);
    }
    EXPECT_EQ(deals.size(), 40u);
}

TEST(CardDeal, CardCodesMapToRankSuitAndColour) {
    // clang-format off
    struct Case { int code, rank, suit, colour; };
    // The rows sit on the edges between suits, where an error of one would show. Code 39 gives (39
    // - 1) / 13 = 2, so suit 3, with remainder 12, so rank 13; code 40 is already the ace of suit
    // 4.
    constexpr Case kCases[] = {
        {.code = 1,  .rank = 1,  .suit = 1, .colour = 1},
        {.code = 13, .rank = 13, .suit = 1, .colour = 1},
        {.code = 14, .rank = 1,  .suit = 2, .colour = 1},
        {.code = 27, .rank = 1,  .suit = 3, .colour = 2},
        {.code = 39, .rank = 13, .suit = 3, .colour = 2},
        {.code = 40, .rank = 1,  .suit = 4, .colour = 2},
        {.code = 52, .rank = 13, .suit = 4, .colour = 2},
    };
    // clang-format on
    Game g(1);
    for (const Case& c : kCases) {
        JXPSOLADD(g, 5, 2, c.code);
        EXPECT_EQ(g.JXPSOLF[5][2], c.rank) << c.code;
        EXPECT_EQ(g.JXPSOLFT2[5][2], c.suit) << c.code;
        EXPECT_EQ(g.JXPSOLFT[5][2], c.colour) << c.code;
    }
}

// Mode 2 starts every deal afresh at -52, whereas mode 3 carries the balance on: -20 - 52 = -72.
TEST(CardDeal, VegasStakeIsChargedPerDeal) {
    Game g(3);
    g.JXPSOLSCOREMO = 2;
    g.JXPSOLSCORE2 = -20;
    JXPNGSOL(g);
    EXPECT_EQ(g.JXPSOLSCORE2, -52);
    g.JXPSOLSCOREMO = 3;
    g.JXPSOLSCORE2 = -20;
    JXPNGSOL(g);
    EXPECT_EQ(g.JXPSOLSCORE2, -72);
    g.JXPSOLDCKMO = 1;
    JXPNGSOL(g);
    // The deal sets the number of passes from the draw mode, one for draw one and three for draw
    // three, so a change of mode takes effect here only through a new deal.
    EXPECT_EQ(g.JXPSOLVEGASCLOSE, 1);
    g.JXPSOLDCKMO = 0;
    JXPNGSOL(g);
    EXPECT_EQ(g.JXPSOLVEGASCLOSE, 3);
}

// One held card dropped on a prepared destination, under each scoring mode.
// clang-format off
struct MoveCase {
    const char* name;
    int from, rank, suit;             // the card picked up (row 1, or row 24 of the waste)
    int to, onto_rank, onto_suit;     // destination and its top card (0: empty)
    bool legal;
    int standard, vegas;              // score changes
};
// A column takes a card one rank lower and of the other colour, or a king when empty. A foundation
// takes an ace when empty, then the next rank of its suit. Points depend on the origin as well as
// the destination: an ace moved between foundations earns nothing, and a card taken back to a
// column loses what it had earned.
constexpr MoveCase kMoves[] = {
    {.name = "waste to column",            .from = 18, .rank = 6,  .suit = Hearts,   .to = 3,  .onto_rank = 7,  .onto_suit = Spades,   .legal = true,  .standard = 5,   .vegas = 0},
    {.name = "waste to same colour",       .from = 18, .rank = 6,  .suit = Hearts,   .to = 3,  .onto_rank = 7,  .onto_suit = Diamonds, .legal = false, .standard = 0,   .vegas = 0},
    {.name = "waste to wrong rank",        .from = 18, .rank = 5,  .suit = Hearts,   .to = 3,  .onto_rank = 7,  .onto_suit = Spades,   .legal = false, .standard = 0,   .vegas = 0},
    {.name = "waste ace to foundation",    .from = 18, .rank = 1,  .suit = Clubs,    .to = 14, .onto_rank = 0,  .onto_suit = 0,        .legal = true,  .standard = 10,  .vegas = 5},
    {.name = "waste two on its ace",       .from = 18, .rank = 2,  .suit = Clubs,    .to = 14, .onto_rank = 1,  .onto_suit = Clubs,    .legal = true,  .standard = 10,  .vegas = 5},
    {.name = "waste two on other suit",    .from = 18, .rank = 2,  .suit = Spades,   .to = 14, .onto_rank = 1,  .onto_suit = Clubs,    .legal = false, .standard = 0,   .vegas = 0},
    {.name = "column ace to foundation",   .from = 2,  .rank = 1,  .suit = Hearts,   .to = 15, .onto_rank = 0,  .onto_suit = 0,        .legal = true,  .standard = 10,  .vegas = 5},
    {.name = "column three to empty home", .from = 2,  .rank = 3,  .suit = Hearts,   .to = 15, .onto_rank = 0,  .onto_suit = 0,        .legal = false, .standard = 0,   .vegas = 0},
    {.name = "column to column",           .from = 1,  .rank = 9,  .suit = Clubs,    .to = 4,  .onto_rank = 10, .onto_suit = Diamonds, .legal = true,  .standard = 0,   .vegas = 0},
    {.name = "king to empty column",       .from = 1,  .rank = 13, .suit = Clubs,    .to = 4,  .onto_rank = 0,  .onto_suit = 0,        .legal = true,  .standard = 0,   .vegas = 0},
    {.name = "queen to empty column",      .from = 1,  .rank = 12, .suit = Clubs,    .to = 4,  .onto_rank = 0,  .onto_suit = 0,        .legal = false, .standard = 0,   .vegas = 0},
    {.name = "foundation to column",       .from = 16, .rank = 5,  .suit = Diamonds, .to = 6,  .onto_rank = 6,  .onto_suit = Clubs,    .legal = true,  .standard = -10, .vegas = -5},
    {.name = "foundation to foundation",   .from = 14, .rank = 1,  .suit = Clubs,    .to = 15, .onto_rank = 0,  .onto_suit = 0,        .legal = true,  .standard = 0,   .vegas = 0},
    {.name = "onto the waste",             .from = 1,  .rank = 6,  .suit = Hearts,   .to = 18, .onto_rank = 7,  .onto_suit = Spades,   .legal = false, .standard = 0,   .vegas = 0},
    {.name = "back into the hand",         .from = 1,  .rank = 13, .suit = Hearts,   .to = 19, .onto_rank = 0,  .onto_suit = 0,        .legal = false, .standard = 0,   .vegas = 0},
};
// clang-format on

TEST(CardMoves, TableOfDropsAndTheirScores) {
    for (const MoveCase& m : kMoves) {
        for (int mode : {0, 1, 2, 3}) {
            SCOPED_TRACE(std::string(m.name) + ", scoring " + std::to_string(mode));
            Game g(5);
            clear_board(g);
            g.JXPSOLSCOREMO = mode;
            // Starts high enough that the loss of 10 shows in full instead of being cut off at
            // zero.
            g.JXPSOLSCORE = 30;
            g.JXPSOLSCORE2 = -52;
            const int from_row = m.from == 18 ? 24 : 1;
            // Marks row 24 as turned, so that the card put there is the waste top and not stock.
            if (m.from == 18) g.JXPDECK = 24;
            put(g, m.from, from_row, m.rank, m.suit);
            if (m.onto_rank != 0) put(g, m.to, 1, m.onto_rank, m.onto_suit);
            pick_up(g, m.from, from_row);
            JXPSOLMOV(g, 19, 1, m.to, 1);

            EXPECT_EQ(top_row(g, 19), 0);
            // The standard points count in mode 1 only and the Vegas points in modes 2 and 3; mode
            // 0 must leave both scores alone.
            const int want_std = mode == 1 ? m.standard : 0;
            const int want_vegas = mode >= 2 ? m.vegas : 0;
            EXPECT_EQ(g.JXPSOLSCORE, 30 + (m.legal ? want_std : 0));
            EXPECT_EQ(g.JXPSOLSCORE2, -52 + (m.legal ? want_vegas : 0));
            if (m.legal) {
                // Row 1 is the target in every case, but the card lands on the row after the one
                // it covers, or on row 1 of an empty pile.
                const int row = m.onto_rank != 0 ? 2 : 1;
                EXPECT_EQ(g.JXPSOLF[m.to][row], m.rank);
                EXPECT_EQ(g.JXPSOLFT2[m.to][row], m.suit);
                EXPECT_EQ(top_row(g, m.from), 0);
            } else {
                // A refused card has to return to the very row it left, which for the waste is row
                // 24 and not the first free one.
                EXPECT_EQ(g.JXPSOLF[m.from][from_row], m.rank);
                EXPECT_EQ(g.JXPSOLFT2[m.from][from_row], m.suit);
                EXPECT_EQ(top_row(g, m.to), m.onto_rank != 0 ? 1 : 0);
            }
        }
    }
}

// Taking the card back costs 10 of only 8 points, and the result is 0 rather than -2. The scoring
// mode is not set, so the test relies on a new Game starting with standard scoring.
TEST(CardMoves, StandardScoreNeverFallsBelowZero) {
    Game g(5);
    clear_board(g);
    g.JXPSOLSCORE = 8;
    put(g, 14, 1, 5, Hearts);
    put(g, 2, 1, 6, Spades);
    pick_up(g, 14, 1);
    JXPSOLMOV(g, 19, 1, 2, 1);
    EXPECT_EQ(g.JXPSOLF[2][2], 5);
    EXPECT_EQ(g.JXPSOLSCORE, 0);
}

TEST(CardMoves, RunMovesInOrderAndReturnsInOrderWhenRefused) {
    Game g(5);
    clear_board(g);
    put(g, 1, 1, 13, Spades);
    put(g, 1, 2, 12, Hearts);
    put(g, 1, 3, 11, Clubs);
    put(g, 2, 1, 13, Clubs);
    put(g, 3, 1, 13, Diamonds);

    // Picking up row 2 lifts the queen together with the jack on it and leaves the king.
    pick_up(g, 1, 2);
    JXPSOLMOV(g, 19, 1, 3, 1);  // a red queen on a red king: refused
    EXPECT_EQ(g.JXPSOLF[1][2], 12);
    EXPECT_EQ(g.JXPSOLF[1][3], 11);
    EXPECT_EQ(top_row(g, 19), 0);

    pick_up(g, 1, 2);
    JXPSOLMOV(g, 19, 1, 2, 1);
    // Only the king stays behind; the queen and the jack keep their order on the other black king.
    EXPECT_EQ(top_row(g, 1), 1);
    EXPECT_EQ(g.JXPSOLF[2][2], 12);
    EXPECT_EQ(g.JXPSOLF[2][3], 11);

    pick_up(g, 2, 2);  // two cards can never go home together
    JXPSOLMOV(g, 19, 1, 14, 1);
    EXPECT_EQ(g.JXPSOLF[2][2], 12);
    EXPECT_EQ(g.JXPSOLF[2][3], 11);
}

TEST(CardMoves, DropOnACoveredCardLosesNoCard) {
    // A window's band search can name a card with others on it; the drop must
    // not write the held cards over them.
    Game g(5);
    clear_board(g);
    put(g, 2, 1, 8, Spades);
    put(g, 2, 2, 7, Hearts);
    put(g, 2, 3, 6, Clubs);
    g.JXPDECK = 24;
    put(g, 18, 24, 7, Diamonds);
    pick_up(g, 18, 24);
    // The red seven would fit the black eight in row 1, so the drop is refused only because that
    // eight is covered.
    JXPSOLMOV(g, 19, 1, 2, 1);
    EXPECT_EQ(g.JXPSOLF[2][2], 7);
    EXPECT_EQ(g.JXPSOLFT2[2][2], Hearts);
    EXPECT_EQ(g.JXPSOLF[2][3], 6);
    EXPECT_EQ(g.JXPSOLF[18][24], 7);
    EXPECT_EQ(g.JXPSOLFT2[18][24], Diamonds);

    put(g, 15, 1, 1, Hearts);
    put(g, 15, 2, 2, Hearts);
    // A second two of hearts, on purpose: it would fit the ace in row 1, so accepting it would
    // mean that the covered row was taken for the top. The board is no real pack, hence no census
    // here.
    put(g, 1, 1, 2, Hearts);
    pick_up(g, 1, 1);
    JXPSOLMOV(g, 19, 1, 15, 1);  // the foundation's top is row 2
    EXPECT_EQ(g.JXPSOLF[15][2], 2);
    EXPECT_EQ(top_row(g, 15), 2);
    EXPECT_EQ(g.JXPSOLF[1][1], 2);
}

TEST(CardMoves, TurningUpFaceDownCards) {
    Game g(11);
    JXPNGSOL(g);
    // Read before the card is turned, to compare with the entry that stays in pile 13 afterwards.
    const int expected_rank = g.JXPSOLF[13][1];
    JXPSOLCLR(g, 7);  // row 1 occupied: nothing
    EXPECT_EQ(g.JXPSOLP[13][1], 0);

    g.JXPSOLF[7][1] = 0;  // as if its card had been played away
    // Turning a card adds 5 to JXPSOLSCORE in each of these modes, even those in which moves leave
    // that score alone.
    for (int mode : {1, 0, 2}) {
        g.JXPSOLSCOREMO = mode;
        const int before = g.JXPSOLSCORE;
        JXPSOLCLR(g, 7);
        EXPECT_EQ(g.JXPSOLSCORE, before + 5);
        // Empties the column again so that the next round turns the next face-down card; after
        // three rounds rows 1 to 3 are marked as turned.
        g.JXPSOLF[7][1] = 0;
    }
    EXPECT_EQ(g.JXPSOLP[13][1], 1);
    EXPECT_EQ(g.JXPSOLP[13][2], 1);
    EXPECT_EQ(g.JXPSOLP[13][3], 1);
    // Since the turned card now stands in both piles, anything that counts cards must skip entries
    // whose JXPSOLP is set, as census_ok does.
    EXPECT_EQ(g.JXPSOLF[13][1], expected_rank);  // the face-down pile keeps its entry

    g.JXPSOLF[1][1] = 0;
    const int before = g.JXPSOLSCORE;
    JXPSOLCLR(g, 1);  // column 1 has no face-down cards
    EXPECT_EQ(g.JXPSOLF[1][1], 0);
    EXPECT_EQ(g.JXPSOLSCORE, before);
}

TEST(CardAutoPlay, PlaysAnOpenBoardToTheEnd) {
    Game g(5);
    clear_board(g);
    // Lays each suit in its own column with the king in row 1 and the ace in row 13, so every card
    // played uncovers the next one needed. Such columns break the colour rule and can only be
    // built with put.
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 13; rank >= 1; --rank) put(g, suit, 14 - rank, rank, suit);
    ASSERT_TRUE(census_ok(g));
    // One call has to go on until nothing more can be played, not stop after a single card.
    JXPSOLAUT(g);
    EXPECT_EQ(g.JXPSOLBEGIN, 1);
    for (int f = 14; f <= 17; ++f) {
        EXPECT_EQ(g.JXPSOLF[f][13], 13) << f;
        for (int r = 1; r <= 13; ++r) EXPECT_EQ(g.JXPSOLF[f][r], r) << f;
    }
    // All 52 cards go home at 10 points each.
    EXPECT_EQ(g.JXPSOLSCORE, 520);
    EXPECT_TRUE(census_ok(g));
}

// Foundations are not tied to suits. The columns are taken from 1 upwards and the foundations from
// 17 downwards, so the ace of column 1 ends in 17 and that of column 4 in 14.
TEST(CardAutoPlay, AcesGoToTheFirstEmptyFoundationFromTheRight) {
    Game g(5);
    clear_board(g);
    for (int column = 1; column <= 4; ++column) put(g, column, 1, 1, column);
    JXPSOLAUT(g);
    EXPECT_EQ(g.JXPSOLFT2[17][1], 1);
    EXPECT_EQ(g.JXPSOLFT2[16][1], 2);
    EXPECT_EQ(g.JXPSOLFT2[15][1], 3);
    EXPECT_EQ(g.JXPSOLFT2[14][1], 4);
}

TEST(CardAutoPlay, TakesOnlyTheWasteTopAndNeverTheStock) {
    Game g(5);
    clear_board(g);
    put(g, 18, 10, 1, Clubs);  // in the stock
    JXPSOLAUT(g);
    // JXPDECK is still -1, so nothing has been turned and even an ace that could go home must
    // stay.
    EXPECT_EQ(g.JXPSOLF[18][10], 1);

    g.JXPDECK = 24;  // the window 22..24 is empty
    JXPSOLAUT(g);
    EXPECT_EQ(g.JXPSOLF[18][10], 1);

    g.JXPSOLDCKMO = 1;
    put(g, 18, 24, 1, Hearts);
    put(g, 18, 23, 2, Hearts);  // still in the stock
    JXPSOLAUT(g);
    EXPECT_EQ(g.JXPSOLF[17][1], 1);
    // The two would fit on the ace just played, but its row lies below JXPDECK and has not been
    // turned yet.
    EXPECT_EQ(g.JXPSOLF[17][2], 0);
    EXPECT_EQ(g.JXPSOLSCORE, 10);  // scored as a play from the waste
    // Automatic play empties row 24 without moving JXPDECK, so the next stock card does not come
    // up by itself.
    EXPECT_EQ(g.JXPDECK, 24);
}

// The ace in column 1 could go home at once, so only the card held in pile 19 keeps it there.
TEST(CardAutoPlay, MovesNothingWhileCardsAreHeld) {
    Game g(5);
    clear_board(g);
    put(g, 1, 1, 1, Clubs);
    put(g, 2, 1, 1, Hearts);
    pick_up(g, 2, 1);
    // Cleared after the pick-up, so that the 1 expected at the end can only come from JXPSOLAUT,
    // which sets it even when it moves nothing.
    g.JXPSOLBEGIN = 0;
    JXPSOLAUT(g);
    EXPECT_EQ(g.JXPSOLF[1][1], 1);
    EXPECT_EQ(g.JXPSOLF[19][1], 1);
    EXPECT_EQ(g.JXPSOLBEGIN, 1);
}

}  // namespace
}  // namespace rd::test
