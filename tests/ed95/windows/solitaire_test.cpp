// Solitaire played through the frame function: where each pile answers a
// pick-up and a drop, the foundations where they are drawn also in a
// maximised window, the held cards under the pointer, the right press's
// auto-play, the Game menu, both dialogs, and the win run frame by frame.
#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/engines/card_board.h"
#include "family/classic/classic.h"
#include "ed95/shell/command_bank.h"
#include "support/pixels.h"
#include "../shell/desktop95.h"

namespace rd::test {
namespace {

constexpr int kSolitaire = 32;
constexpr int kHeld = 19, kWaste = 18;
constexpr int kDrawThree = 0, kDrawOne = 1;

// A test name from a case's description.
template <class Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    std::string s;
    for (const char* p = info.param.name; *p; ++p) s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return s;
}

struct Solitaire : Desktop95 {
    void SetUp() override {
        Desktop95::SetUp();
        J95MCBANK(g, 51);  // Games: "Solitaire"
        h.frame();
        clear_board(g);
        g.JXPSOLDCKMO = kDrawThree;
        g.JXPSOLSCOREMO = 1;
        g.JXPSOLBEGIN = 0;
    }

    int px() const { return g.W31PX[kSolitaire]; }
    int py() const { return g.W31PY[kSolitaire]; }
    int sx() const { return g.W31SX[kSolitaire]; }
    int sy() const { return g.W31SY[kSolitaire]; }
    // A press with the pointer's tip at (dx, dy) from the window's corner.
    void tip(int dx, int dy) { h.click(px() + dx, py() + dy); }

    // A small table: a run of three on column 3 over two face-down cards, a
    // black King on column 4 over three, the empty column 5 over four,
    // columns 1 and 2 empty, an Ace of hearts on the first foundation and a
    // stock turned once (the waste's three cards rows 22 to 24).
    void lay_table() {
        for (int r = 1; r <= 4; ++r) put(g, 11, r, r, Clubs);
        put(g, 9, 1, 2, Clubs);
        put(g, 9, 2, 3, Clubs);
        put(g, 3, 1, 9, Spades);
        put(g, 3, 2, 8, Hearts);
        put(g, 3, 3, 7, Clubs);
        for (int r = 1; r <= 3; ++r) put(g, 10, r, 3 + r, Spades);
        put(g, 4, 1, 13, Spades);
        put(g, 14, 1, 1, Hearts);
        for (int r = 1; r <= 24; ++r) put(g, kWaste, r, 1 + r % 13, Diamonds);
        g.JXPDECK = 24;
        g.JXPDECKM = 3;
    }

    int held() const { return top_row(g, kHeld); }

    // The pixels of frame `frame` of a sprite from its corner (x, y), w x h
    // of them (the pointer is drawn over the rest of the held cards).
    bool shows_corner(std::string_view sprite, int frame, int x, int y, int w, int hgt) {
        const Bitmap* pic = g.sprites.frame(sprite, frame, g.fonts);
        if (!pic) return false;
        for (int yy = 0; yy < hgt; ++yy)
            for (int xx = 0; xx < w; ++xx)
                if ((pic->at(xx, yy) >> 24) != 0 && colour_at(g.cv.screen(), x + xx, y + yy) != colour_at(*pic, xx, yy))
                    return false;
        return true;
    }

    int dark_pixels(int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) n += colour_at(g.cv.screen(), x, y) == look95::kBlack;
        return n;
    }
};

// ---------------------------------------------------------------- opening

TEST_F(Desktop95, BothGamesOpenFromTheGamesCascadeOfTheStartMenu) {
    struct Case {
        int row_y, window;
    };
    for (const Case c : {Case{.row_y = 124, .window = 32}, Case{.row_y = 107, .window = 33}}) {
        h.press(28, 340);  // Start
        h.move(80, 82);    // Programs
        h.move(200, 75);   // Accessories
        h.move(380, 75);   // Games
        h.press(280, c.row_y);
        EXPECT_EQ(g.JXPWactive, c.window);
        EXPECT_EQ(g.global._program, 0);
    }
}

// ---------------------------------------------------------------- pick-up

enum class Waste { Three, Two, One };

struct PickUpCase {
    const char* name;
    int draw = kDrawThree;
    Waste waste = Waste::Three;
    int dx, dy;                 // the tip, from the window's corner
    int from_pile = 0, from_row = 0;
    int held = 0;
    int deck = 24;              // JXPDECK after the press
    bool turned = false;        // column 5's face-down card turned up
};

// clang-format off
const PickUpCase kPickUps[] = {
    // Column 3's cards start at y 126 (two face-down cards lift nothing yet)
    // and fan 10 px apart; x strictly between 134 and 187.
    {.name = "covered card's strip takes the run",  .dx = 150, .dy = 130, .from_pile = 3, .from_row = 1, .held = 3},
    {.name = "strip's first pixel",                 .dx = 150, .dy = 127, .from_pile = 3, .from_row = 1, .held = 3},
    {.name = "strip's top edge is outside",         .dx = 150, .dy = 126},
    {.name = "middle card's strip",                 .dx = 150, .dy = 140, .from_pile = 3, .from_row = 2, .held = 2},
    {.name = "top card",                            .dx = 150, .dy = 180, .from_pile = 3, .from_row = 3, .held = 1},
    {.name = "top card's last row",                 .dx = 150, .dy = 219, .from_pile = 3, .from_row = 3, .held = 1},
    {.name = "below the top card",                  .dx = 150, .dy = 220},
    {.name = "column's left edge is outside",       .dx = 134, .dy = 130},
    {.name = "column's first column",               .dx = 135, .dy = 130, .from_pile = 3, .from_row = 1, .held = 3},
    {.name = "column's right edge is outside",      .dx = 187, .dy = 130},
    // Draw three: the lowest row still in the waste's window is its top card.
    {.name = "three cards: the lowest row",         .dx = 120, .dy = 80,  .from_pile = kWaste, .from_row = 22, .held = 1},
    {.name = "three cards: right edge outside",     .dx = 146, .dy = 80},
    {.name = "three cards: top edge outside",       .dx = 100, .dy = 44},
    {.name = "three cards: bottom row",             .dx = 100, .dy = 117, .from_pile = kWaste, .from_row = 22, .held = 1},
    {.name = "two cards: the middle row",           .waste = Waste::Two, .dx = 120, .dy = 80, .from_pile = kWaste, .from_row = 23, .held = 1},
    {.name = "two cards: right edge outside",       .waste = Waste::Two, .dx = 145, .dy = 80},
    {.name = "two cards: bottom edge outside",      .waste = Waste::Two, .dx = 100, .dy = 116},
    {.name = "one card: the upper row",             .waste = Waste::One, .dx = 100, .dy = 80, .from_pile = kWaste, .from_row = 24, .held = 1},
    {.name = "one card: bottom edge outside",       .waste = Waste::One, .dx = 100, .dy = 114},
    {.name = "draw one: the window's row",          .draw = kDrawOne, .dx = 120, .dy = 80, .from_pile = kWaste, .from_row = 24, .held = 1},
    {.name = "draw one: bottom edge outside",       .draw = kDrawOne, .dx = 120, .dy = 114},
    // The stock turns three; its box runs from y 44 to 118.
    {.name = "stock",                               .dx = 38,  .dy = 80,  .deck = 21},
    {.name = "stock's top edge is outside",         .dx = 38,  .dy = 44},
    {.name = "stock's last row",                    .dx = 38,  .dy = 117, .deck = 21},
    {.name = "foundation's top card",               .dx = 400, .dy = 80,  .from_pile = 14, .from_row = 1, .held = 1},
    {.name = "empty foundation",                    .dx = 220, .dy = 80},
    // An empty column turns up its next card below y 116.
    {.name = "empty column turns a card up",        .dx = 280, .dy = 117, .turned = true},
    {.name = "empty column's threshold",            .dx = 280, .dy = 116},
};
// clang-format on

class SolitairePickUp : public Solitaire, public ::testing::WithParamInterface<PickUpCase> {};

TEST_P(SolitairePickUp, TakesThePileDrawnUnderTheTip) {
    const PickUpCase& c = GetParam();
    lay_table();
    g.JXPSOLDCKMO = c.draw;
    if (c.waste != Waste::Three) g.JXPSOLF[kWaste][22] = 0;
    if (c.waste == Waste::One) g.JXPSOLF[kWaste][23] = 0;
    h.frame();
    tip(c.dx, c.dy);
    EXPECT_EQ(held(), c.held);
    EXPECT_EQ(g.JXPSOLT, c.from_pile);
    if (c.held > 0) {
        EXPECT_EQ(g.JXPSOLT2, c.from_row);
    }
    EXPECT_EQ(g.JXPDECK, c.deck);
    EXPECT_EQ(g.JXPSOLF[5][1] != 0, c.turned);
    // Every press that finds something to play starts the game clock.
    const bool played = c.held > 0 || c.deck != 24 || c.turned;
    EXPECT_EQ(g.JXPSOLBEGIN, played ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Piles, SolitairePickUp, ::testing::ValuesIn(kPickUps),
                         case_name<PickUpCase>);

// ---------------------------------------------------------------- drop

struct DropCase {
    const char* name;
    int rank, suit;   // the card picked up from column 7
    int dx, dy;
    int pile, row;    // where it lies after the drop
};

// clang-format off
const DropCase kDrops[] = {
    {.name = "covered card's strip: onto the column's top", .rank = 6,  .suit = Hearts, .dx = 150, .dy = 130, .pile = 3,  .row = 4},
    {.name = "onto the top card",                           .rank = 6,  .suit = Hearts, .dx = 150, .dy = 180, .pile = 3,  .row = 4},
    {.name = "a red Queen onto the black King",             .rank = 12, .suit = Hearts, .dx = 220, .dy = 150, .pile = 4,  .row = 2},
    {.name = "the King's face-down edges refuse it",        .rank = 12, .suit = Hearts, .dx = 220, .dy = 127, .pile = 7,  .row = 1},
    {.name = "a King onto an empty column",                 .rank = 13, .suit = Diamonds, .dx = 38, .dy = 128, .pile = 1,  .row = 1},
    {.name = "the empty column's threshold",                .rank = 13, .suit = Diamonds, .dx = 38, .dy = 127, .pile = 7,  .row = 1},
    {.name = "not while face-down cards are left",          .rank = 13, .suit = Diamonds, .dx = 280, .dy = 150, .pile = 7, .row = 1},
    {.name = "a Two onto its Ace",                          .rank = 2,  .suit = Hearts, .dx = 400, .dy = 80,  .pile = 14, .row = 2},
    {.name = "an Ace onto an empty foundation",             .rank = 1,  .suit = Clubs,  .dx = 220, .dy = 80,  .pile = 17, .row = 1},
    {.name = "nowhere: back where it came from",            .rank = 6,  .suit = Hearts, .dx = 300, .dy = 290, .pile = 7,  .row = 1},
};
// clang-format on

class SolitaireDrop : public Solitaire, public ::testing::WithParamInterface<DropCase> {};

TEST_P(SolitaireDrop, LaysTheHeldCardOnThePileUnderTheTip) {
    const DropCase& c = GetParam();
    lay_table();
    put(g, 7, 1, c.rank, c.suit);
    h.frame();
    tip(400, 150);  // column 7's card
    ASSERT_EQ(held(), 1);
    tip(c.dx, c.dy);
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(g.JXPSOLF[c.pile][c.row], c.rank);
    EXPECT_EQ(g.JXPSOLFT2[c.pile][c.row], c.suit);
}

INSTANTIATE_TEST_SUITE_P(Piles, SolitaireDrop, ::testing::ValuesIn(kDrops),
                         case_name<DropCase>);

// A run picked up by a covered card travels whole and comes back in order
// when no pile takes it.
TEST_F(Solitaire, ARefusedRunReturnsInItsOrder) {
    lay_table();
    h.frame();
    tip(150, 130);
    ASSERT_EQ(held(), 3);
    tip(300, 290);
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(g.JXPSOLF[3][1], 9);
    EXPECT_EQ(g.JXPSOLF[3][2], 8);
    EXPECT_EQ(g.JXPSOLF[3][3], 7);
}

// The foundations answer where they are drawn, by the window's right edge,
// in the default window and maximised.
TEST_F(Solitaire, FoundationsAreHitWhereTheyAreDrawnAlsoWhenMaximised) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "default");
        if (maximised) h.click(right(kSolitaire) - 27, top(kSolitaire) + 12);  // the maximise box
        ASSERT_EQ(g.W31MX[kSolitaire], maximised ? 1 : 0);
        for (int k = 0; k < 4; ++k) {
            clear_board(g);
            put(g, 1, 1, 1, Clubs);
            h.frame();
            const int x = sx() - 65 - 61 * k;
            EXPECT_TRUE(shows("J95solcardset1", 2, px() + x, py() + 42)) << "outline of foundation " << 14 + k;
            tip(38, 150);  // the Ace on column 1
            tip(x + 26, 80);
            EXPECT_EQ(g.JXPSOLF[14 + k][1], 1) << "foundation " << 14 + k;
        }
    }
}

// ---------------------------------------------------------------- held cards

TEST_F(Solitaire, HeldCardsFollowThePointerFaceUpOrAsAnOutline) {
    lay_table();
    h.frame();
    tip(150, 130);  // the run 9, 8, 7 of column 3
    for (const int outline : {0, 1}) {
        g.JXPSOLOUTDRAG = outline;
        h.move(300, 150);  // over the empty column 5
        // The tip rests 10 px below the top of the card picked, at its middle.
        const int x = 300 - 26, y = 150 + 7 - 10;
        EXPECT_EQ(shows_corner("JXPsolcardb2", 8, x, y, 20, 10), outline == 0);       // the Nine's corner
        EXPECT_EQ(shows_corner("JXPsolcardb1", 6, x, y + 20, 20, 74), outline == 0);  // the Seven, to its middle
        if (outline == 1) {
            for (const auto& [ex, ey] : {std::pair{x, y + 30}, std::pair{x + 52, y + 30}, std::pair{x + 20, y + 93}})
                EXPECT_EQ(colour_at(g.cv.screen(), ex, ey), look95::kBlack) << ex << "," << ey;
        }
    }
}

// ---------------------------------------------------------------- auto-play

TEST_F(Solitaire, ARightPressAnywhereInTheWindowPlaysToTheFoundations) {
    put(g, 7, 1, 1, Hearts);
    put(g, 6, 1, 2, Hearts);
    put(g, 5, 1, 1, Spades);
    h.frame();
    h.right(px() + 300, py() + 280);
    // Columns in order, foundations from the last: the Ace of spades first.
    EXPECT_EQ(g.JXPSOLFT2[17][1], Spades);
    EXPECT_EQ(g.JXPSOLFT2[16][1], Hearts);
    EXPECT_EQ(g.JXPSOLF[16][2], 2);
    EXPECT_EQ(g.JXPSOLSCORE, 30);
    EXPECT_EQ(g.JXPSOLBEGIN, 1);
}

// ---------------------------------------------------------------- menu bar

TEST_F(Solitaire, GameAndHelpLabelsOpenAndCloseTheirMenus) {
    tip(21, 28);
    EXPECT_EQ(g.JXPOPENMENU, 7);
    tip(21, 28);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    tip(50, 28);
    EXPECT_EQ(g.JXPOPENMENU, 8);
    tip(21, 28);  // from one menu straight to the other
    EXPECT_EQ(g.JXPOPENMENU, 7);
}

TEST_F(Solitaire, WhileCardsAreHeldTheLabelsOpenNothing) {
    lay_table();
    h.frame();
    tip(150, 180);
    ASSERT_EQ(held(), 1);
    tip(21, 28);
    EXPECT_EQ(g.JXPOPENMENU, 0);
}

TEST_F(Solitaire, APressWithAMenuOpenPlaysNoCard) {
    lay_table();
    put(g, 7, 1, 6, Hearts);
    tip(21, 28);
    tip(400, 150);  // column 7 lies clear of the menu
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(g.JXPOPENMENU, 0);
}

TEST_F(Solitaire, TheGameMenuDealsAndExits) {
    tip(21, 28);
    tip(30, 45);  // "Deal"
    EXPECT_TRUE(census_ok(g));
    EXPECT_EQ(g.JXPOPENMENU, 0);
    tip(21, 28);
    tip(30, 121);  // "Exit"
    EXPECT_EQ(g.W31MZ[kSolitaire], 1);
    for (int w : listed()) EXPECT_NE(w, kSolitaire);
}

// ---------------------------------------------------------------- card backs

struct Chooser : Solitaire {
    void SetUp() override {
        Solitaire::SetUp();
        g.JXPSOLBCK = 3;
        tip(21, 28);
        tip(30, 84);  // "Deck..."
        ASSERT_EQ(g.W31WC[kSolitaire], 1);
    }
    // The middle of back n's box.
    void back(int n) {
        const int i = (n - 3) % 6, row = (n - 3) / 6;
        tip(36 + 40 * i, row == 0 ? 95 : 161);
    }
};

TEST_F(Chooser, OkTakesTheBackChosen) {
    for (int n = 3; n <= 14; ++n) {
        back(n);
        EXPECT_EQ(g.JXPSOLTMPBCK, n);
    }
    back(10);
    h.frame();
    EXPECT_EQ(colour_at(g.cv.screen(), px() + 6 + 11 + 40 * 1, py() + 37 + 92), look95::kNavy) << "the chosen back's band";
    tip(168, 210);  // OK
    EXPECT_EQ(g.JXPSOLBCK, 10);
    EXPECT_EQ(g.JXPSOLTMPBCK, 0);
    EXPECT_EQ(g.W31WC[kSolitaire], 0);
}

TEST_F(Chooser, CancelAndTheCloseBoxKeepTheBackInUseAndTheChoicePending) {
    struct Case {
        const char* name;
        int dx, dy;
    };
    for (const Case c : {Case{"Cancel", 229, 210}, Case{"close box", 257, 48}}) {
        SCOPED_TRACE(c.name);
        g.W31WC[kSolitaire] = 1;
        back(12);
        tip(c.dx, c.dy);
        EXPECT_EQ(g.W31WC[kSolitaire], 0);
        EXPECT_EQ(g.JXPSOLBCK, 3);
        EXPECT_EQ(g.JXPSOLTMPBCK, 12);
    }
}

TEST_F(Chooser, APressOnTheTableMovesNoCard) {
    put(g, 7, 1, 6, Hearts);
    tip(400, 150);
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(g.JXPSOLF[7][1], 6);
}

// ---------------------------------------------------------------- options

enum class Control { DrawOne, DrawThree, Standard, Vegas, NoScore, Timed, StatusBar, Outline, KeepScore };

struct Options : Solitaire {
    void SetUp() override {
        Solitaire::SetUp();
        tip(21, 28);
        tip(30, 101);  // "Options..."
        ASSERT_EQ(g.W31WC[kSolitaire], 2);
    }
    void press(Control c) {
        struct Place {
            int dx, dy;
        };
        // The middle of each control's label, from the window's corner.
        constexpr Place kPlaces[] = {{60, 88}, {60, 109}, {178, 84}, {178, 100}, {178, 116},
                                     {50, 140}, {50, 155}, {178, 140}, {178, 155}};
        const Place p = kPlaces[static_cast<int>(c)];
        tip(p.dx, p.dy);
    }
    void ok() { tip(161, 178); }

    // How many deals the engine made since `before` was the generator: each
    // deal draws its shuffle from a fresh seed of the generator's sequence.
    int deals_since(const Random& before, const FixedArray<int, 53>& deck_before) {
        if (g.JXPDECKTEMP.v == deck_before.v) return 0;
        Game scratch(1);
        scratch.rng = before;
        for (int n = 1; n <= 4; ++n) {
            JXPNGSOL(scratch);
            if (scratch.JXPDECKTEMP.v == g.JXPDECKTEMP.v) return n;
        }
        return -1;
    }
};

struct OptionsCase {
    const char* name;
    std::vector<Control> presses;
    int deals;
};

// clang-format off
const OptionsCase kOptionsCases[] = {
    {.name = "nothing changed",                  .presses = {},                                                   .deals = 0},
    {.name = "draw one",                         .presses = {Control::DrawOne},                                   .deals = 1},
    {.name = "draw three again",                 .presses = {Control::DrawThree},                                 .deals = 0},
    {.name = "draw one and untimed",             .presses = {Control::DrawOne, Control::Timed},                   .deals = 2},
    {.name = "timed off and on again",           .presses = {Control::Timed, Control::Timed},                     .deals = 0},
    {.name = "status bar and outline",           .presses = {Control::StatusBar, Control::Outline},               .deals = 0},
    {.name = "vegas keeping the score",          .presses = {Control::Vegas, Control::KeepScore},                 .deals = 1},
    {.name = "vegas keeping score and draw one", .presses = {Control::Vegas, Control::KeepScore, Control::DrawOne}, .deals = 2},
    {.name = "keep score while greyed",          .presses = {Control::KeepScore},                                 .deals = 0},
    {.name = "draw, time and scoring",           .presses = {Control::DrawOne, Control::Timed, Control::NoScore}, .deals = 3},
};
// clang-format on

class OptionsOk : public Options, public ::testing::WithParamInterface<OptionsCase> {};

TEST_P(OptionsOk, DealsOncePerChangedOptionThatChangesTheGame) {
    const OptionsCase& c = GetParam();
    for (Control p : c.presses) press(p);
    const Random before = g.rng;
    const FixedArray<int, 53> deck = g.JXPDECKTEMP;
    ok();
    EXPECT_EQ(deals_since(before, deck), c.deals);
    EXPECT_EQ(g.W31WC[kSolitaire], 0);
    for (int pending : {g.JXPSOLTMPDCKMO, g.JXPSOLTMPSCOREMO, g.JXPSOLTMPTIMEMO, g.JXPSOLTMPSTATUSB, g.JXPSOLTMPOUTDRAG})
        EXPECT_EQ(pending, -1);
}

INSTANTIATE_TEST_SUITE_P(Choices, OptionsOk, ::testing::ValuesIn(kOptionsCases),
                         case_name<OptionsCase>);

TEST_F(Options, OkAppliesEveryChoiceAndTheDealComesUnderTheOldDrawMode) {
    for (Control p : {Control::DrawOne, Control::Vegas, Control::KeepScore, Control::Timed, Control::StatusBar,
                      Control::Outline})
        press(p);
    ok();
    EXPECT_EQ(g.JXPSOLDCKMO, 1);
    EXPECT_EQ(g.JXPSOLSCOREMO, 3);
    EXPECT_EQ(g.JXPSOLTIMEMO, 0);
    EXPECT_EQ(g.JXPSOLSTATUSB, 0);
    EXPECT_EQ(g.JXPSOLOUTDRAG, 1);
    // The last deal was made while the draw mode was already one but the
    // scoring still standard: one pass through the stock, a fresh $52 stake.
    EXPECT_EQ(g.JXPSOLVEGASCLOSE, 1);
    EXPECT_EQ(g.JXPSOLSCORE2, -52);
}

TEST_F(Options, CancelAndTheCloseBoxKeepTheChoicesPending) {
    struct Case {
        const char* name;
        int dx, dy;
    };
    for (const Case c : {Case{"Cancel", 222, 178}, Case{"close box", 250, 48}}) {
        SCOPED_TRACE(c.name);
        g.W31WC[kSolitaire] = 2;
        g.JXPSOLTMPDCKMO = -1;
        press(Control::DrawOne);
        const FixedArray<int, 53> deck = g.JXPDECKTEMP;
        tip(c.dx, c.dy);
        EXPECT_EQ(g.W31WC[kSolitaire], 0);
        EXPECT_EQ(g.JXPSOLDCKMO, kDrawThree);
        EXPECT_EQ(g.JXPSOLTMPDCKMO, 1);
        EXPECT_TRUE(g.JXPDECKTEMP.v == deck.v);
    }
}

TEST_F(Options, ControlsShowThePendingValue) {
    h.move(px() + 300, py() + 290);  // the pointer and the menu press's click mark out of the way
    h.frames(12);
    const int ox = px() + 6, oy = py() + 37;
    EXPECT_TRUE(shows("J95chkbox1", 1, ox + 25, oy + 66));   // Draw Three chosen
    EXPECT_TRUE(shows("J95chkbox2", 2, ox + 132, oy + 112)); // Keep Score greyed
    press(Control::DrawOne);
    press(Control::Vegas);
    press(Control::Timed);
    h.frames(12);  // the click marks gone
    EXPECT_TRUE(shows("J95chkbox1", 1, ox + 25, oy + 45));
    EXPECT_TRUE(shows("J95chkbox1", 0, ox + 25, oy + 66));
    EXPECT_TRUE(shows("J95chkbox1", 1, ox + 147, oy + 57));
    EXPECT_TRUE(shows("J95chkbox2", 0, ox + 11, oy + 97));   // Timed game cleared
    EXPECT_TRUE(shows("J95chkbox2", 0, ox + 132, oy + 112)); // Keep Score offered
    press(Control::KeepScore);
    h.frames(12);
    EXPECT_TRUE(shows("J95chkbox2", 1, ox + 132, oy + 112));
}

// ---------------------------------------------------------------- win run

// Every card home but the King of diamonds, which lies on column 7.
void lay_last_card(Game& g) {
    for (int rank = 1; rank <= 13; ++rank) {
        put(g, 14, rank, rank, Hearts);
        put(g, 15, rank, rank, Spades);
        put(g, 16, rank, rank, Clubs);
        if (rank < 13) put(g, 17, rank, rank, Diamonds);
    }
    put(g, 7, 1, 13, Diamonds);
}

struct WinCase {
    int scoring;
    int score, score2;  // after the winning move and its bonus
};

class SolitaireWin : public Solitaire, public ::testing::WithParamInterface<WinCase> {};

TEST_P(SolitaireWin, AnnouncesPaysAndDealsAgain49FramesLater) {
    const WinCase& c = GetParam();
    g.JXPSOLSCOREMO = c.scoring;
    lay_last_card(g);
    h.frame();
    h.right(px() + 300, py() + 200);  // the auto-play takes the King home
    const int bar_y = py() + sy() - 18;
    EXPECT_GT(dark_pixels(px() + 14, bar_y, px() + 100, bar_y + 12), 0) << "YOU WIN!!";
    EXPECT_EQ(g.MULTIP[kSolitaire].inum(), 2);
    EXPECT_EQ(g.JXPSOLSCORE, c.score);
    EXPECT_EQ(g.JXPSOLSCORE2, c.score2);
    h.frame();
    EXPECT_EQ(dark_pixels(px() + 14, bar_y, px() + 100, bar_y + 12), 0) << "shown for one frame";
    h.frames(47);
    EXPECT_EQ(g.MULTIP2[kSolitaire].inum(), 50);
    EXPECT_EQ(g.JXPSOLF[17][13], 13);
    h.frame();
    EXPECT_EQ(g.MULTIP[kSolitaire].inum(), 0);
    EXPECT_EQ(g.MULTIP2[kSolitaire].inum(), 0);
    EXPECT_TRUE(census_ok(g));
    EXPECT_EQ(g.JXPSOLF[17][1], 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Scoring, SolitaireWin, ::testing::Values(
    WinCase{.scoring = 1, .score = 10 + 500, .score2 = 0},
    WinCase{.scoring = 2, .score = 0,        .score2 = 5 + 500},
    WinCase{.scoring = 0, .score = 0,        .score2 = 0}));
// clang-format on

TEST_F(Solitaire, WithTheStatusBarHiddenAWonGameWaitsForIt) {
    g.JXPSOLSTATUSB = 0;
    lay_last_card(g);
    h.frame();
    h.right(px() + 300, py() + 200);
    h.frames(100);
    EXPECT_EQ(g.MULTIP[kSolitaire].inum(), 1);
    EXPECT_EQ(g.JXPSOLSCORE, 10);
    g.JXPSOLSTATUSB = 1;
    h.frame();
    EXPECT_EQ(g.MULTIP[kSolitaire].inum(), 2);
    EXPECT_EQ(g.JXPSOLSCORE, 510);
}

// A whole game: every card found where it is drawn, played home by the
// window's own presses, and the table dealt again after the win run.
TEST_F(Solitaire, AGameWonByPressesDealsAgain) {
    lay_last_card(g);
    g.JXPSOLF[17][12] = g.JXPSOLFT[17][12] = g.JXPSOLFT2[17][12] = 0;
    put(g, 6, 1, 12, Diamonds);
    h.frame();
    tip(340, 150);        // the Queen on column 6
    tip(220, 80);         // onto the foundation of diamonds
    tip(400, 150);        // the King on column 7
    tip(220, 80);
    EXPECT_EQ(g.MULTIP[kSolitaire].inum(), 2);
    h.frames(49);
    EXPECT_EQ(g.MULTIP[kSolitaire].inum(), 0);
    EXPECT_TRUE(census_ok(g));
}

}  // namespace
}  // namespace rd::test
