// The NT 4.0 card game by the pointer: the band search over covered and empty
// columns, drops that land on a column's last card or go back, the
// foundations at any width, the two dialogs closing, the right press, and a
// long random game that never loses or doubles a card.
#include "nt4/programs/card_game.h"

#include <gtest/gtest.h>

#include <random>

#include "core/engines/card_board.h"
#include "core/engines/engines.h"
#include "nt4/desktop/command_bank.h"
#include "nt4/desktop/desktop_nt4.h"
#include "nt4/desktop/lifecycle.h"

namespace rd::test {
namespace {

constexpr int kHeld = 19;
int clubs(int rank) { return code_of(rank, Clubs); }
int spades(int rank) { return code_of(rank, Spades); }
int hearts(int rank) { return code_of(rank, Hearts); }
int diamonds(int rank) { return code_of(rank, Diamonds); }

int column_x(int c) { return 15 + 82 * (c - 1); }

struct CardGameNt4 : DesktopNt4 {
    int x0() const { return g.W31PX[kCardGameNt4]; }
    int y0() const { return g.W31PY[kCardGameNt4]; }

    void SetUp() override {
        DesktopNt4::SetUp();
        open(kCardGameNt4);
    }

    // An empty table: no card anywhere, every face-down card turned.
    void clear_table() {
        clear_board(g);
        for (int p = 8; p <= 13; ++p)
            for (int r = 1; r < kCardRows; ++r) g.JXPSOLP[p][r] = 1;
    }
    void lay(int pile, std::initializer_list<int> codes) {
        int row = 1;
        for (int code : codes) JXPSOLADD(g, pile, row++, code);
    }
    int code_at(int pile, int row) const {
        const int rank = g.JXPSOLF[pile][row];
        return rank == 0 ? 0 : rank + 13 * (g.JXPSOLFT2[pile][row] - 1);
    }
    // The tip on a point of the table, from the window's corner.
    void click_table(int x, int y) { h.click(x0() + x, y0() + y); }
};

// Column 1 with five face-up cards drawn from y 149, 164, 179, 194, 209: the
// band of a row starts 7 px below its top and is 90 px tall, the highest row
// holding the tip winning.
TEST_F(CardGameNt4, ThePressTakesTheHighestRowWhoseBandHoldsTheTip) {
    struct Case {
        int tip_y;  // the pointer's y + 7, from the window's corner
        int first_row_taken;
    };
    const Case cases[] = {{190, 3}, {181, 2}, {300, 5}, {310, 0}};
    for (const Case& c : cases) {
        clear_table();
        lay(1, {spades(13), hearts(12), clubs(11), diamonds(10), spades(9)});
        click_table(column_x(1) + 30, c.tip_y);
        if (c.first_row_taken == 0) {
            EXPECT_EQ(g.JXPSOLF[kHeld][1], 0) << c.tip_y;
            continue;
        }
        EXPECT_EQ(g.JXPSOLT, 1) << c.tip_y;
        EXPECT_EQ(g.JXPSOLT2, c.first_row_taken) << c.tip_y;
        EXPECT_EQ(g.JXPSOLF[1][c.first_row_taken], 0) << c.tip_y;
        EXPECT_EQ(g.JXPSOLF[kHeld][6 - c.first_row_taken], 9) << "the run up to the nine is held";
    }
}

// A drop on the visible edge of a covered card goes onto the column's last
// card: a legal move lands after it, an illegal one goes back; the cards on
// the covered one are never written over.
TEST_F(CardGameNt4, ADropOnACoveredCardIsADropOnTheColumnsLastCard) {
    struct Case {
        int held;
        bool lands;
    };
    const Case cases[] = {{clubs(8), true}, {hearts(8), false}, {clubs(9), false}};
    for (const Case& c : cases) {
        clear_table();
        lay(4, {spades(10), hearts(9)});
        lay(6, {c.held});
        click_table(column_x(6) + 30, 160);  // pick up the lone card
        ASSERT_EQ(code_at(kHeld, 1), c.held);
        click_table(column_x(4) + 30, 160);  // the ten's edge, under the nine
        EXPECT_EQ(code_at(4, 1), spades(10));
        EXPECT_EQ(code_at(4, 2), hearts(9));
        EXPECT_EQ(code_at(4, 3), c.lands ? c.held : 0);
        EXPECT_EQ(code_at(6, 1), c.lands ? 0 : c.held);
        EXPECT_EQ(g.JXPSOLF[kHeld][1], 0);
    }
}

// An empty column takes a King only once its first face-down card has been
// turned; column 1 has none.
TEST_F(CardGameNt4, AnEmptyColumnTakesAKingOnceItsFirstCardIsTurned) {
    struct Case {
        int column;
        int first_card_turned;
        bool lands;
    };
    const Case cases[] = {{1, 1, true}, {3, 1, true}, {3, 0, false}};
    for (const Case& c : cases) {
        clear_table();
        g.JXPSOLP[c.column + 6][1] = c.first_card_turned;
        if (c.first_card_turned == 0) lay(c.column + 6, {diamonds(2)});
        lay(7, {hearts(13)});
        click_table(column_x(7) + 30, 160);
        click_table(column_x(c.column) + 30, 200);
        EXPECT_EQ(code_at(c.column, 1), c.lands ? hearts(13) : 0) << c.column;
        EXPECT_EQ(code_at(7, 1), c.lands ? 0 : hearts(13)) << c.column;
    }
}

TEST_F(CardGameNt4, APressOnAnEmptyColumnTurnsItsNextCardUp) {
    clear_table();
    g.JXPSOLP[9][1] = g.JXPSOLP[9][2] = 0;
    lay(9, {clubs(4), hearts(7)});  // column 3's face-down cards
    click_table(column_x(3) + 30, 200);
    EXPECT_EQ(code_at(3, 1), clubs(4));
    EXPECT_EQ(g.JXPSOLP[9][1], 1);
    EXPECT_EQ(g.JXPSOLP[9][2], 0);
}

// The foundations' cards, their place-holders and their press boxes stand by
// one rule from the right edge, so at any width an Ace dropped on a
// place-holder shows on it.
TEST_F(CardGameNt4, AFoundationTakesItsAceWhereItsPlaceHolderShowsAtAnyWidth) {
    for (int width : {593, 700, 790}) {
        g.W31SX[kCardGameNt4] = width;
        clear_table();
        lay(1, {hearts(1)});
        h.frame();
        const int holder_x = width - 86 - 82 * 3;  // the leftmost, pile 17
        ASSERT_TRUE(shows("JNT4solcardset1", 2, x0() + holder_x, y0() + 47)) << width;
        click_table(column_x(1) + 30, 160);
        click_table(holder_x + 35, 90);
        EXPECT_EQ(code_at(17, 1), hearts(1)) << width;
        h.move(x0() + 300, y0() + 300);  // the pointer off the card
        h.frames(40);                    // and the press's ring gone
        EXPECT_TRUE(shows("JNT4solcardr1", 0, x0() + holder_x, y0() + 47)) << width;
    }
}

TEST_F(CardGameNt4, TheCardsAreNt4SizedAndTheBackIsTheOneNt4Draws) {
    EXPECT_EQ(g.cv.sprite_width("JNT4solcardb1"), 71);
    EXPECT_EQ(g.cv.sprite_height("JNT4solcardb1"), 96);
    g.JXPSOLBCK = 9;
    JXPNGSOL(g);
    h.frame();
    EXPECT_EQ(g.JXPSOLBCK, 4);
    EXPECT_TRUE(shows("JNT4solcardset1", 4, x0() + 19, y0() + 49)) << "the stock's top back";
}

// The card-back dialog's OK, Cancel and close box each close it, after which
// the table answers again; the back stays NT 4.0's.
TEST_F(CardGameNt4, TheCardBackDialogClosesByItsButtonsAndFreesTheTable) {
    struct Case {
        int x, y;  // the tip, on the screen
    };
    const Case cases[] = {{297 + 162, 205 + 173}, {297 + 223, 205 + 173}, {297 + 263 - 13, 205 + 12}};
    for (const Case& c : cases) {
        JNT4MCBANK(g, 2);
        h.frame();
        ASSERT_EQ(g.W31WC[kCardGameNt4], 1);
        h.click(c.x, c.y);
        EXPECT_EQ(g.W31WC[kCardGameNt4], 0) << c.x;
        h.frame();
        EXPECT_EQ(g.JXPSOLBCK, 4);
    }
    clear_table();
    lay(2, {spades(5)});
    click_table(column_x(2) + 30, 160);
    EXPECT_EQ(code_at(kHeld, 1), spades(5));
}

TEST_F(CardGameNt4, TheOptionsDialogAppliesOnOkAndKeepsPendingOnCancel) {
    JNT4MCBANK(g, 3);
    h.frame();
    h.click(311 + 30, 257);  // "Draw One"
    EXPECT_EQ(g.JXPSOLTMPDCKMO, 1);
    h.click(413 + 30, 375);  // Cancel
    EXPECT_EQ(g.W31WC[kCardGameNt4], 0);
    EXPECT_EQ(g.JXPSOLDCKMO, 0);
    EXPECT_EQ(g.JXPSOLTMPDCKMO, 1);
    JNT4MCBANK(g, 3);
    h.frame();
    h.click(407 + 30, 278);  // "Vegas"
    h.click(353 + 27, 375);  // OK
    EXPECT_EQ(g.W31WC[kCardGameNt4], 0);
    EXPECT_EQ(g.JXPSOLDCKMO, 1);
    EXPECT_EQ(g.JXPSOLSCOREMO, 2);
    EXPECT_EQ(g.JXPSOLTMPDCKMO, -1);
    JNT4MCBANK(g, 3);
    h.frame();
    h.click(490, 217);  // the close box
    EXPECT_EQ(g.W31WC[kCardGameNt4], 0);
}

// The labels answer under the tip, opening their menu or closing it, but
// not while cards are held.
TEST_F(CardGameNt4, TheMenuLabelsOpenAndCloseTheirMenusWhileNoCardIsHeld) {
    click_table(22, 30);  // "Game"
    EXPECT_EQ(g.JXPOPENMENU, 7);
    click_table(22, 30);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    click_table(52, 30);  // "Help"
    EXPECT_EQ(g.JXPOPENMENU, 8);
    click_table(52, 30);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    clear_table();
    lay(2, {spades(5)});
    click_table(column_x(2) + 30, 160);
    click_table(22, 30);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    EXPECT_EQ(code_at(2, 1), spades(5)) << "the press on the label put the card back";
}

TEST_F(CardGameNt4, ARightPressAnywherePlaysToTheFoundations) {
    clear_table();
    lay(3, {diamonds(1)});
    lay(5, {spades(1)});
    h.right(700, 500);
    EXPECT_EQ(code_at(3, 1), 0);
    EXPECT_EQ(code_at(5, 1), 0);
    int home = 0;
    for (int f = 14; f <= 17; ++f) home += g.JXPSOLF[f][1] == 1 ? 1 : 0;
    EXPECT_EQ(home, 2);
}

// A finished game is announced with its bonus in the first frame with the
// status bar, and dealt anew in the 50th frame counting that one.
TEST_F(CardGameNt4, AWonGameIsAnnouncedAndDealtAnew) {
    clear_table();
    for (int f = 14; f <= 17; ++f)
        for (int rank = 1; rank <= 13; ++rank) JXPSOLADD(g, f, rank, code_of(rank, f - 13));
    g.JXPSOLSTATUSB = 0;
    h.frames(3);
    EXPECT_TRUE(g.MULTIP[kCardGameNt4].equals(1)) << "won, waiting for the bar";
    EXPECT_EQ(g.JXPSOLSCORE, 0);
    g.JXPSOLSTATUSB = 1;
    h.frame();
    EXPECT_TRUE(g.MULTIP[kCardGameNt4].equals(2));
    EXPECT_EQ(g.JXPSOLSCORE, 500);
    h.frames(48);
    EXPECT_EQ(g.JXPSOLF[17][13], 13) << "not yet dealt";
    h.frame();
    EXPECT_TRUE(g.MULTIP[kCardGameNt4].equals(0));
    EXPECT_EQ(g.JXPSOLF[17][1], 0) << "a new deal";
    EXPECT_TRUE(census_ok(g));
}

// Long random play on the table, the stock and the waste, with right presses
// between: the deck stays whole after every press.
TEST_F(CardGameNt4, LongRandomPlayKeepsEveryCardOnce) {
    std::mt19937 rng(21);
    for (int deal = 0; deal < 4; ++deal) {
        JXPNGSOL(g);
        g.JXPSOLDCKMO = deal % 2;
        for (int i = 0; i < 1500; ++i) {
            const int x = 5 + static_cast<int>(rng() % 580), y = 45 + static_cast<int>(rng() % 350);
            if (rng() % 25 == 0) h.right(x0() + x, y0() + y);
            else click_table(x, y);
            ASSERT_EQ(g.JXPWactive, kCardGameNt4);
            ASSERT_TRUE(census_ok(g)) << "press " << i << " of deal " << deal;
        }
    }
}

}  // namespace
}  // namespace rd::test
