// Solitaire's presses against the board's boxes, on boards laid by hand, and
// a long random game that must keep its 52 cards.
#include "xp/programs/card_clicks.h"

#include <set>
#include <utility>

#include "core/engines/engines.h"
#include "program_window.h"
#include "xp/shell/descriptor.h"

namespace rd::test {
namespace {

// Lays cards straight into the pile arrays, aims and presses, then reads the arrays back. Piles 1
// to 7 are the columns, 8 to 13 the hidden cards of columns 2 to 7, 14 to 17 the foundations, 18
// the waste and 19 the hand. The same press does two jobs: with an empty hand it lifts cards into
// pile 19, and with a card there it drops it. JXPSOLT and JXPSOLT2 carry the pile and row the
// cards came from between the two, which is where a refused drop returns them.
constexpr int kW = kSolitaireXp;
constexpr int kWaste = 18, kHeld = 19;

// Card codes: suit 1 spades (black) 1..13, suit 3 hearts (red) 27..39.
constexpr int spade(int rank) { return rank; }
constexpr int heart(int rank) { return 26 + rank; }

struct CardClicks : ProgramWindowXp {
    void SetUp() override {
        ProgramWindowXp::SetUp();
        open(kW);
        clear_board();
    }
    // Empties the board after the window is opened, so a test starts with no cards but its own.
    // The hand and waste are piles too and are cleared with the rest; -1 in JXPDECK means nothing
    // has been turned from the stock. The score is left as it stands.
    void clear_board() {
        for (int p = 1; p < kCardPiles; ++p)
            for (int r = 0; r < kCardRows; ++r) g.JXPSOLF[p][r] = g.JXPSOLFT[p][r] = g.JXPSOLFT2[p][r] = g.JXPSOLP[p][r] = 0;
        g.JXPDECK = -1;
    }
    // Column 1: K, Q, J of spades and hearts alternating. Column 4: three
    // hidden cards never turned and a 9 face up. Column 2: empty, with its
    // one hidden card. Column 3: empty, its first hidden card turned up.
    void lay_board() {
        JXPSOLADD(g, 1, 1, spade(13));
        JXPSOLADD(g, 1, 2, heart(12));
        JXPSOLADD(g, 1, 3, spade(11));
        for (int k = 1; k <= 3; ++k) JXPSOLADD(g, 10, k, spade(k + 1));
        JXPSOLADD(g, 4, 1, heart(9));
        JXPSOLADD(g, 8, 1, heart(5));
        JXPSOLADD(g, 9, 1, heart(6));
        // Marks the first hidden card of column 3 as turned up. That mark lets the empty column
        // take a King, while column 2, whose hidden card is unmarked, refuses one.
        g.JXPSOLP[9][1] = 1;
        JXPSOLADD(g, 9, 2, heart(7));
    }
    void press(int x, int y) {
        aim(kW, x, y);
        press_card_board_xp(g, kW);
    }
    // Thirteen rows are enough, since a run from King down to Ace has no more cards.
    int held_count() const {
        int n = 0;
        for (int r = 1; r <= 13; ++r) n += g.JXPSOLF[kHeld][r] != 0 ? 1 : 0;
        return n;
    }
};

TEST_F(CardClicks, APickUpFindsTheCardDrawnOnTopUnderTheTip) {
    struct Case {
        const char* what;
        int x, y;
        int pile, row, cards;  // pile 0: nothing picked up
    };
    // A covered card shows a strip ten pixels high, so column 1's cards start at 122, 132 and 142.
    // The edges themselves don't count: 133 is the Queen's first line, and the Jack, 74 high, ends
    // with 215. Column 4's three hidden cards lower its top by two pixels each, from 122 to 128,
    // so 129 is the first line that hits. Across, column 1 runs from 12 to 65 and column 2 starts
    // at 73, which leaves 69 between them.
    const Case cases[] = {
        {"the top of the first card", 30, 123, 1, 1, 3},
        {"the strip of the covered King", 30, 131, 1, 1, 3},
        {"the strip's last line", 30, 132, 1, 1, 3},
        {"the Queen's strip below", 30, 133, 1, 2, 2},
        {"the bottom card, well inside", 30, 200, 1, 3, 1},
        {"the bottom card's last line, 8 up", 30, 215, 1, 3, 1},
        {"below it", 30, 216, 0, 0, 0},
        {"on the column's left edge", 12, 150, 0, 0, 0},
        {"one in from the left edge", 13, 150, 1, 3, 1},
        {"on the right edge", 65, 150, 0, 0, 0},
        {"three hidden cards push the 9 down 6", 200, 128, 0, 0, 0},
        {"so the 9 starts a pixel lower", 200, 129, 4, 1, 1},
        {"the 9's bottom, moved as well", 200, 201, 4, 1, 1},
        {"below the 9", 200, 202, 0, 0, 0},
        {"between two columns", 69, 150, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A pick-up moves cards into the hand, so the board is laid again for each case.
        clear_board();
        lay_board();
        press(c.x, c.y);
        EXPECT_EQ(held_count(), c.cards) << c.what;
        // A press that lifts nothing has no source pile or row to compare.
        if (c.pile == 0) continue;
        EXPECT_EQ(g.JXPSOLT, c.pile) << c.what;
        EXPECT_EQ(g.JXPSOLT2, c.row) << c.what;
    }
}

TEST_F(CardClicks, AnEmptyColumnTurnsUpItsNextHiddenCardBelowItsTop) {
    struct Case {
        const char* what;
        int column_x, y;
        bool turned;
    };
    const Case cases[] = {
        {"above the line", 80, 116, false},
        {"below it", 80, 117, true},
        {"far down the column", 80, 300, true},
    };
    for (const Case& c : cases) {
        clear_board();
        lay_board();
        // The score carries over from case to case, so only the change is compared: 5 points for
        // turning a card, none otherwise.
        const int score = g.JXPSOLSCORE;
        press(c.column_x, c.y);
        EXPECT_EQ(g.JXPSOLF[2][1] != 0, c.turned) << c.what;
        EXPECT_EQ(g.JXPSOLSCORE, score + (c.turned ? 5 : 0)) << c.what;
        // Turning the card up is the whole effect of the press; lifting it would take another.
        EXPECT_EQ(held_count(), 0) << c.what;
    }
}

TEST_F(CardClicks, ADropTargetsThePileUnderTheTip) {
    struct Case {
        const char* what;
        int held;     // card code in hand
        int from;     // column it came from, for the return
        int x, y;
        int pile, row;  // where the held card ends up
    };
    // Column 5 is empty, so a refused card shows up there in row 1, apart from the targets. A
    // column takes the drop anywhere on its cards: a 10 let go on the King's strip still lands
    // below the Jack, in row 4. The foundations run from right to left, 17 at 195 and 14 at 195 +
    // 3 * 61 = 378, so presses at 200 and 380 reach the two ends.
    const Case cases[] = {
        {"a 10 on the King's strip goes on the top", heart(10), 5, 30, 131, 1, 4},
        {"a 10 on the Jack itself", heart(10), 5, 30, 200, 1, 4},
        {"a King on empty column 3, first card turned", spade(13), 5, 140, 128, 3, 1},
        {"a King on empty column 2, never turned: back", spade(13), 5, 80, 200, 5, 1},
        {"the drop line has no tip shift", spade(13), 5, 140, 127, 5, 1},
        {"an Ace on an empty foundation", spade(1), 5, 200, 60, 17, 1},
        {"the foundations stand 61 px apart", spade(1), 5, 380, 60, 14, 1},
        {"an illegal drop returns the card", heart(10), 5, 200, 150, 5, 1},
        {"nothing under the tip returns it", heart(10), 5, 460, 300, 5, 1},
        {"the stock is no target", heart(10), 5, 30, 80, 5, 1},
    };
    for (const Case& c : cases) {
        clear_board();
        lay_board();
        g.JXPSOLF[3][1] = g.JXPSOLFT[3][1] = g.JXPSOLFT2[3][1] = 0;  // column 3 played empty
        // The card is put in the hand directly, so the source that a pick-up would have recorded
        // must be filled in as well.
        JXPSOLADD(g, kHeld, 1, c.held);
        g.JXPSOLT = c.from;
        g.JXPSOLT2 = 1;
        press(c.x, c.y);
        EXPECT_EQ(held_count(), 0) << c.what;
        EXPECT_NE(g.JXPSOLF[c.pile][c.row], 0) << c.what;
        // Turns rank and suit back into a card code: the 10 of hearts is stored as rank 10, suit
        // 3, and 10 + 13 * 2 = 36 is heart(10).
        EXPECT_EQ(g.JXPSOLF[c.pile][c.row] + 13 * (g.JXPSOLFT2[c.pile][c.row] - 1), c.held) << c.what;
    }
}

// Column 1 has no hidden pile, so no turned card is needed before it takes a King. Its own King is
// removed first, so the 13 found at the end can only be the one dropped.
TEST_F(CardClicks, EmptyColumnOneTakesAKing) {
    lay_board();
    for (int r = 1; r <= 3; ++r) g.JXPSOLF[1][r] = 0;
    JXPSOLADD(g, kHeld, 1, heart(13));
    g.JXPSOLT = 4, g.JXPSOLT2 = 2;
    press(30, 150);
    EXPECT_EQ(g.JXPSOLF[1][1], 13);
}

TEST_F(CardClicks, TheWastesPlayableCardIsFoundThroughItsOwnBox) {
    struct Case {
        const char* what;
        int draw_mode, deck;
        std::initializer_list<int> rows;  // waste rows holding a card
        int x, y;
        int row;  // picked from the waste, 0 none
    };
    // JXPDECK is the waste's current row. Drawing three (mode 0) shows that row and the two before
    // it, and the first that still holds a card is playable: at 6 that is row 4, then 5 once 4 is
    // gone. Early in a pass some of those rows lie below 1 and must count as empty. Drawing one
    // (mode 1) looks at the current row alone.
    const Case cases[] = {
        {"three shown: the first row's box", 0, 6, {4, 5, 6}, 140, 110, 4},
        {"first played: the second row", 0, 6, {5, 6}, 140, 108, 5},
        {"the second's box is a pixel narrower", 0, 6, {5, 6}, 145, 80, 0},
        {"only the last", 0, 6, {6}, 140, 100, 6},
        {"the last's box ends higher", 0, 6, {6}, 140, 114, 0},
        {"its last line", 0, 6, {6}, 140, 113, 6},
        {"first turn of a pass: rows below 1 hold nothing", 0, 1, {1}, 100, 80, 1},
        {"the current row can be 2", 0, 2, {1, 2}, 100, 80, 1},
        {"a pass's first turn can leave the current row at 0", 0, 0, {}, 100, 80, 0},
        {"nothing turned", 0, -1, {}, 100, 80, 0},
        {"draw one: the current row", 1, 3, {1, 2, 3}, 100, 80, 3},
        {"draw one, row 0 holds no card", 1, 0, {}, 100, 80, 0},
    };
    for (const Case& c : cases) {
        clear_board();
        g.JXPSOLDCKMO = c.draw_mode;
        g.JXPDECK = c.deck;
        // Rank equals row here, so the rank found in the hand tells which row was picked.
        for (int r : c.rows) JXPSOLADD(g, kWaste, r, spade(r));
        press(c.x, c.y);
        EXPECT_EQ(held_count(), c.row != 0 ? 1 : 0) << c.what;
        if (c.row != 0) {
            EXPECT_EQ(g.JXPSOLF[kHeld][1], c.row) << c.what;
        }
    }
}

// A label's press toggles its menu, and 0 means none is open. The press at 30, 150 would lift the
// Jack if no menu were open; here it lifts nothing and leaves the menu open, so the next press on
// the label closes it.
TEST_F(CardClicks, TheMenuLabelsOpenTheirMenusAndShieldTheBoard) {
    lay_board();
    press(20, 30);
    EXPECT_EQ(g.JXPOPENMENU, 7);
    EXPECT_EQ(g.tick, 1);
    g.tick = 0;
    press(30, 150);
    EXPECT_EQ(held_count(), 0) << "the open menu shields the board";
    press(20, 30);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    press(52, 30);
    EXPECT_EQ(g.JXPOPENMENU, 8);
}

// The first press on the stock only sends the held 10 back to column 1, row 4; the second finds
// the hand empty and turns the stock. The 24 waste cards are mere filling, and their codes repeat.
TEST_F(CardClicks, WithCardsInHandTheStockTakesNoPress) {
    lay_board();
    for (int r = 1; r <= 24; ++r) JXPSOLADD(g, kWaste, r, heart(1 + r % 13));
    JXPSOLADD(g, kHeld, 1, heart(10));
    g.JXPSOLT = 1, g.JXPSOLT2 = 4;
    press(30, 80);
    EXPECT_EQ(g.JXPDECK, -1);
    EXPECT_EQ(g.JXPSOLF[1][4], 10);
    press(30, 80);
    EXPECT_NE(g.JXPDECK, -1);
}

TEST_F(CardClicks, PlayingTheLastFourKingsHomeWinsTheGame) {
    // Foundation 14 + s holds Ace to Queen of suit s + 1; the four Kings lie
    // on columns 1 to 4.
    for (int s = 0; s < 4; ++s) {
        for (int r = 1; r <= 12; ++r) JXPSOLADD(g, 14 + s, r, 13 * s + r);
        JXPSOLADD(g, 1 + s, 1, 13 * s + 13);
    }
    // The King of suit s + 1 is lifted from column 1 + s and dropped on foundation 14 + s. Columns
    // step to the right and foundations to the left, hence the opposite signs: s = 3 lifts at 223
    // and drops at 217.
    for (int s = 0; s < 4; ++s) {
        press(40 + 61 * s, 150);
        ASSERT_EQ(g.JXPSOLF[kHeld][1], 13);
        press(400 - 61 * s, 80);
        EXPECT_EQ(held_count(), 0);
    }
    for (int f = 14; f <= 17; ++f) EXPECT_EQ(g.JXPSOLF[f][13], 13) << f;
}

// Every card once: the face-up piles, the stock and waste, the hand, and the
// hidden cards not yet turned up (a turned card is copied onto its column).
std::multiset<int> cards(const Game& g) {
    std::multiset<int> all;
    const auto add = [&](int p, int r) {
        if (g.JXPSOLF[p][r] != 0) all.insert(g.JXPSOLF[p][r] + 13 * (g.JXPSOLFT2[p][r] - 1));
    };
    for (int p = 1; p < kCardPiles; ++p)
        for (int r = 1; r < kCardRows; ++r)
            if (p < 8 || p > 13 || g.JXPSOLP[p][r] == 0) add(p, r);
    return all;
}

TEST_F(CardClicks, LongRandomPlayKeepsEveryCardOnce) {
    std::set<int> every;
    for (int c = 1; c <= 52; ++c) every.insert(c);
    for (int draw : {0, 1}) {
        g.JXPSOLDCKMO = draw;
        JXPNGSOL(g);
        for (int i = 0; i < 20000; ++i) {
            // The range starts below the menu labels, which are pressed at y 30, and takes in gaps
            // as well as piles, so misses and refused drops are played too.
            press(g.rng.uniform_rounded(0, 443), g.rng.uniform_rounded(40, 325));
            // An open menu would shield the board from the presses that follow.
            g.JXPOPENMENU = 0;
            const std::multiset<int> now = cards(g);
            // Both checks are needed: the set shows that no card is missing, and the size that
            // none is there twice. A card left in two piles would still give the full set, but 53
            // entries.
            ASSERT_EQ(std::set<int>(now.begin(), now.end()), every) << "press " << i;
            ASSERT_EQ(now.size(), 52u) << "press " << i;
        }
    }
}

}  // namespace
}  // namespace rd::test
