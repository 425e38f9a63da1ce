// Small tools for the card tests: placing cards by hand, reading a pile, and
// the census that proves no card is lost or doubled.
#pragma once
#include <gtest/gtest.h>
#include <set>
#include <string>
#include "core/engines/engines.h"
#include "core/game.h"

namespace rd::test {

enum Suit { Clubs = 1, Spades = 2, Hearts = 3, Diamonds = 4 };

inline int code_of(int rank, int suit) { return 13 * (suit - 1) + rank; }

inline void clear_board(Game& g) {
    for (int p = 0; p < kCardPiles; ++p)
        for (int r = 0; r < kCardRows; ++r)
            g.JXPSOLF[p][r] = g.JXPSOLFT[p][r] = g.JXPSOLFT2[p][r] = g.JXPSOLP[p][r] = 0;
    g.JXPDECK = -1;
    g.JXPDECKM = 0;
    g.JXPDECKE = 0;
    g.JXPSOLT = g.JXPSOLT2 = 0;
    g.JXPSOLSCORE = 0;
    g.JXPSOLSCORE2 = 0;
}

inline void put(Game& g, int pile, int row, int rank, int suit) { JXPSOLADD(g, pile, row, code_of(rank, suit)); }

inline int top_row(const Game& g, int pile) {
    for (int r = kCardRows - 1; r >= 1; --r)
        if (g.JXPSOLF[pile][r] != 0) return r;
    return 0;
}

// What a window does on a pick-up: the card and, from a column, those on it
// go to pile 19, and their origin is recorded.
inline void pick_up(Game& g, int pile, int row) {
    JXPSOLBGN(g);
    pick_up_cards(g, pile, row);
}

// Every card's places; the invariant holds when each of the 52 has exactly one.
inline ::testing::AssertionResult census_ok(const Game& g) {
    std::multiset<int> seen;
    auto take = [&](int p, int r) {
        if (g.JXPSOLF[p][r] != 0) seen.insert(code_of(g.JXPSOLF[p][r], g.JXPSOLFT2[p][r]));
    };
    for (int p = 1; p < kCardPiles; ++p)
        for (int r = 1; r < kCardRows; ++r)
            if (p < 8 || p > 13 || g.JXPSOLP[p][r] == 0) take(p, r);
    for (int code = 1; code <= 52; ++code)
        if (seen.count(code) != 1)
            return ::testing::AssertionFailure()
                   << "card " << code << " found " << seen.count(code) << " times";
    if (seen.size() != 52) return ::testing::AssertionFailure() << seen.size() << " cards";
    return ::testing::AssertionSuccess();
}

}  // namespace rd::test
