// Klondike: the deal, the moves with their rules and scores, turning up
// face-down cards, the auto-play and the card painter. The stock lives in
// card_stock.cpp.
#include <array>
#include <string_view>
#include "core/engines/engines.h"
#include "core/game.h"

namespace rd {

namespace {

constexpr int kHeld = 19;
constexpr int kWaste = 18;
constexpr int kFirstFoundation = 14;
constexpr int kLastFoundation = 17;
constexpr int kHighestRow = kCardRows - 1;
// The face pictures by suit: clubs and spades black, hearts and diamonds red.
constexpr std::array<std::string_view, 4> kFaces = {"JXPsolcardb1", "JXPsolcardb2", "JXPsolcardr1", "JXPsolcardr2"};
// Far more draws than a shuffle ever needs (a few hundred on average); should
// the generator ever fail us, the table is completed in order rather than hang.
constexpr int kMaxShuffleDraws = 100000;

bool is_column(int pile) { return pile >= 1 && pile <= 7; }
bool is_foundation(int pile) { return pile >= kFirstFoundation && pile <= kLastFoundation; }
bool is_scoring_vegas(const Game& g) { return g.JXPSOLSCOREMO == 2 || g.JXPSOLSCOREMO == 3; }

void clear_card(Game& g, int pile, int row) {
    g.JXPSOLF[pile][row] = 0;
    g.JXPSOLFT[pile][row] = 0;
    g.JXPSOLFT2[pile][row] = 0;
}

void copy_card(Game& g, int from_pile, int from_row, int to_pile, int to_row) {
    g.JXPSOLF[to_pile][to_row] = g.JXPSOLF[from_pile][from_row];
    g.JXPSOLFT[to_pile][to_row] = g.JXPSOLFT[from_pile][from_row];
    g.JXPSOLFT2[to_pile][to_row] = g.JXPSOLFT2[from_pile][from_row];
}

void move_card(Game& g, int from_pile, int from_row, int to_pile, int to_row) {
    copy_card(g, from_pile, from_row, to_pile, to_row);
    clear_card(g, from_pile, from_row);
}

// The top of a pile is its highest occupied row; an empty pile's place is row 1.
bool is_top_of_pile(const Game& g, int pile, int row) {
    if (row < 1 || row > kHighestRow) return false;
    if (g.JXPSOLF[pile][row] == 0) return row == 1;
    return row == kHighestRow || g.JXPSOLF[pile][row + 1] == 0;
}

// The occupied rows above `row`, which travel with the card of `row`.
int rows_above(const Game& g, int pile, int row) {
    int n = 0;
    for (int r = row + 1; r <= kHighestRow; ++r)
        if (g.JXPSOLF[pile][r] != 0) ++n;
    return n;
}

// Moves the card of (a, b) and, when `with_run`, the occupied rows above it to
// the rows from `to_row` up of pile c.
void carry(Game& g, int a, int b, int c, int to_row, bool with_run) {
    const int last = with_run ? kHighestRow : b;
    int dest = to_row;
    for (int r = b; r <= last; ++r) {
        if (g.JXPSOLF[a][r] == 0) continue;
        move_card(g, a, r, c, dest++);
    }
}

bool legal_on_column(const Game& g, int a, int b, int c, int d) {
    const int rank = g.JXPSOLF[a][b];
    const int onto = g.JXPSOLF[c][d];
    if (onto == 0) return rank == 13;
    return rank == onto - 1 && g.JXPSOLFT[a][b] != g.JXPSOLFT[c][d];
}

bool legal_on_foundation(const Game& g, int a, int b, int c, int d) {
    // A card on the waste has other waste cards in the rows above it.
    if (a != kWaste && b < kHighestRow && g.JXPSOLF[a][b + 1] != 0) return false;
    const int rank = g.JXPSOLF[a][b];
    const int onto = g.JXPSOLF[c][d];
    if (onto == 0) return rank == 1;
    return rank == onto + 1 && g.JXPSOLFT2[a][b] == g.JXPSOLFT2[c][d];
}

void score_to_column(Game& g) {
    const bool from_foundation = is_foundation(g.JXPSOLT);
    if (g.JXPSOLSCOREMO == 1) {
        if (from_foundation) g.JXPSOLSCORE = g.JXPSOLSCORE <= 10 ? 0 : g.JXPSOLSCORE - 10;
        else if (g.JXPSOLT == kWaste) g.JXPSOLSCORE += 5;
    } else if (is_scoring_vegas(g) && from_foundation) {
        g.JXPSOLSCORE2 -= 5;
    }
}

void score_to_foundation(Game& g) {
    if (is_foundation(g.JXPSOLT)) return;
    if (g.JXPSOLSCOREMO == 1) g.JXPSOLSCORE += 10;
    else if (is_scoring_vegas(g)) g.JXPSOLSCORE2 += 5;
}

// A refused drop: the held cards go back, in their order, where they came from.
void return_held(Game& g) {
    const int pile = g.JXPSOLT;
    int row = g.JXPSOLT2;
    for (int r = 1; r <= 13; ++r) {
        if (g.JXPSOLF[kHeld][r] == 0) continue;
        move_card(g, kHeld, r, pile, row++);
    }
}

void offer_to_foundations(Game& g, int pile, int row) {
    for (int f = kLastFoundation; f >= kFirstFoundation && g.JXPSOLF[pile][row] != 0; --f) {
        const int top = JXPSOLAUTO2(g, f);
        JXPSOLMOV(g, pile, row, f, top == 0 ? 1 : top);
    }
}

int waste_top_row(const Game& g) {
    if (g.JXPSOLDCKMO == 1) return g.JXPDECK;
    for (int r = g.JXPDECK - 2; r <= g.JXPDECK; ++r)
        if (r >= 1 && g.JXPSOLF[kWaste][r] != 0) return r;
    return 0;
}

}  // namespace

void JXPSOLADD(Game& g, int pile, int row, int code) {
    if (code < 1 || code > 52) return;
    const int suit = (code - 1) / 13 + 1;
    g.JXPSOLF[pile][row] = code - 13 * (suit - 1);
    g.JXPSOLFT2[pile][row] = suit;
    g.JXPSOLFT[pile][row] = suit <= 2 ? 1 : 2;
}

void JXPSOLCHECK(Game& g, int code) {
    for (int slot = 1; slot <= 52; ++slot) {
        if (g.JXPDECKTEMP[slot] == code) return;
        if (g.JXPDECKTEMP[slot] == 0) {
            g.JXPDECKTEMP[slot] = code;
            return;
        }
    }
}

void JXPNGSOL(Game& g) {
    for (int pile = 1; pile < kCardPiles; ++pile) {
        for (int row = 1; row < kCardRows; ++row) {
            clear_card(g, pile, row);
            g.JXPSOLP[pile][row] = 0;
        }
    }
    g.JXPDECKM = 0;
    g.JXPDECK = -1;
    g.JXPDECKE = 0;
    g.JXPSOLT = 0;
    g.JXPSOLT2 = 0;
    g.JXPSOLSCORE = 0;
    // Every deal costs the $52 stake; the cumulative mode keeps the running total.
    g.JXPSOLSCORE2 = g.JXPSOLSCOREMO == 3 ? g.JXPSOLSCORE2 - 52 : -52;
    g.JXPSOLTIME = 0;
    g.JXPSOLBEGIN = 0;
    g.JXPSOLVEGASCLOSE = g.JXPSOLDCKMO == 0 ? 3 : 1;

    // The generator is seeded once per deal: reseeding before every draw from a
    // clock repeats the same draw for as long as the clock stands still.
    g.JXPDECKTEMP.fill(0);
    g.rng.randomize();
    for (int draws = 0; g.JXPDECKTEMP[52] == 0 && draws < kMaxShuffleDraws; ++draws)
        JXPSOLCHECK(g, g.rng.uniform_rounded(0, 51) + 1);
    for (int code = 1; code <= 52; ++code) JXPSOLCHECK(g, code);

    // Slot 1..7 face up on the columns, 8..28 face down beneath columns 2..7,
    // 29..52 the stock.
    int slot = 1;
    for (int column = 1; column <= 7; ++column) JXPSOLADD(g, column, 1, g.JXPDECKTEMP[slot++]);
    for (int column = 2; column <= 7; ++column)
        for (int row = 1; row <= column - 1; ++row) JXPSOLADD(g, column + 6, row, g.JXPDECKTEMP[slot++]);
    for (int row = 1; row <= 24; ++row) JXPSOLADD(g, kWaste, row, g.JXPDECKTEMP[slot++]);
}

void JXPSOLMOV(Game& g, int a, int b, int c, int d) {
    const bool valid_source = (is_column(a) || is_foundation(a) || a == kWaste || a == kHeld) &&
                              b >= 1 && b <= kHighestRow && g.JXPSOLF[a][b] != 0;
    // Only the top of a pile takes cards: a target row with cards on it would
    // have them overwritten.
    const bool valid_target = (is_column(c) || is_foundation(c)) && c != a && is_top_of_pile(g, c, d);
    bool legal = false;
    if (valid_source && valid_target) {
        const int to_row = g.JXPSOLF[c][d] != 0 ? d + 1 : d;
        if (is_column(c)) {
            const bool with_run = is_column(a) || a == kHeld;
            const int moving = 1 + (with_run ? rows_above(g, a, b) : 0);
            legal = legal_on_column(g, a, b, c, d) && to_row + moving - 1 <= kHighestRow;
            if (legal) {
                carry(g, a, b, c, to_row, with_run);
                score_to_column(g);
            }
        } else {
            legal = legal_on_foundation(g, a, b, c, d);
            if (legal) {
                carry(g, a, b, c, to_row, false);
                score_to_foundation(g);
            }
        }
        if (legal && g.JXPSOLT == kWaste) JXPRESETDCK(g);
    }
    if (!legal && a == kHeld) return_held(g);
}

void JXPSOLCLR(Game& g, int column) {
    if (!is_column(column) || g.JXPSOLF[column][1] != 0) return;
    const int pile = column + 6;
    for (int row = 1; row <= column - 1; ++row) {
        if (g.JXPSOLP[pile][row] != 0) continue;
        copy_card(g, pile, row, column, 1);
        g.JXPSOLP[pile][row] = 1;
        g.JXPSOLSCORE += 5;
        return;
    }
}

int JXPSOLAUTO2(Game& g, int foundation) {
    for (int row = 13; row >= 1; --row)
        if (g.JXPSOLF[foundation][row] != 0) return row;
    return 0;
}

void JXPSOLAUT(Game& g) {
    JXPSOLBGN(g);
    // Each pass moves at most one card per column and one from the waste, so
    // 109 passes always reach the end.
    for (int pass = 0; pass < 109; ++pass) {
        if (g.JXPSOLF[kHeld][1] != 0) continue;
        g.JXPSOLT = 0;
        g.JXPSOLT2 = 0;
        for (int column = 1; column <= 7; ++column) {
            for (int row = 13; row >= 1; --row) {
                if (g.JXPSOLF[column][row] == 0) continue;
                offer_to_foundations(g, column, row);
                break;
            }
        }
        if (g.JXPDECK <= -1) continue;
        const int row = waste_top_row(g);
        if (row < 1 || g.JXPSOLF[kWaste][row] == 0) continue;
        g.JXPSOLT = kWaste;
        offer_to_foundations(g, kWaste, row);
    }
}

void JXPSOLBGN(Game& g) { g.JXPSOLBEGIN = 1; }

void take_into_hand(Game& g, int pile, int row) {
    g.JXPSOLT = pile;
    g.JXPSOLT2 = row;
    const int last = is_column(pile) ? 13 : row;
    int to = 1;
    for (int r = row; r <= last; ++r) {
        if (g.JXPSOLF[pile][r] == 0) continue;
        move_card(g, pile, r, kHeld, to++);
    }
}

void JXPDSOL(Game& g, int rank, int suit, int x, int y) {
    if (rank < 1 || rank > 13 || suit < 1 || suit > 4) return;
    g.cv.sprite(kFaces[static_cast<size_t>(suit - 1)], rank - 1, x, y);
}

}  // namespace rd
