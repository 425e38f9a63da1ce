// The stock and the waste, which share pile 18: rows 1..24, turned from row 24
// downward. The waste window is the rows ending at JXPDECK (one row with draw
// one, three with draw three); the stock is every occupied row below it.
#include "core/engines/engines.h"
#include "core/game.h"

namespace rd {

namespace {

constexpr int kStock = 18;
constexpr int kStockRows = 24;

bool draws_one(const Game& g) { return g.JXPSOLDCKMO == 1; }
bool has_pass_limit(const Game& g) { return g.JXPSOLSCOREMO == 2 || g.JXPSOLSCOREMO == 3; }

// The highest occupied row of pile 18 below `row`, 0 when there is none.
int highest_card_below(const Game& g, int row) {
    for (int r = row - 1; r >= 1; --r)
        if (g.JXPSOLF[kStock][r] != 0) return r;
    return 0;
}

// The lowest JXPDECK of the pass about to open, for the stock painter.
int pass_low_mark(const Game& g) {
    int t = 0;
    for (int r = kStockRows; r >= 1 && t == 0; --r)
        if (g.JXPSOLF[kStock][r] == 0) t = r;
    if (draws_one(g)) return t == 0 ? 1 : t + 1;
    if (t == 0) return 3;
    return t < 3 ? 3 - t : t - 1;
}

void open_pass(Game& g) {
    g.JXPDECKE = 0;
    g.JXPDECKM = pass_low_mark(g);
    g.JXPDECK = kStockRows;
}

// Every card of pile 18 moves up to the highest rows, keeping its order, so
// the next pass turns them as the last one did.
void recycle(Game& g) {
    int dest = kStockRows;
    for (int r = kStockRows; r >= 1; --r) {
        if (g.JXPSOLF[kStock][r] == 0) continue;
        if (dest != r) {
            g.JXPSOLF[kStock][dest] = g.JXPSOLF[kStock][r];
            g.JXPSOLFT[kStock][dest] = g.JXPSOLFT[kStock][r];
            g.JXPSOLFT2[kStock][dest] = g.JXPSOLFT2[kStock][r];
            g.JXPSOLF[kStock][r] = 0;
            g.JXPSOLFT[kStock][r] = 0;
            g.JXPSOLFT2[kStock][r] = 0;
        }
        --dest;
    }
    g.JXPDECK = -1;
    g.JXPDECKE = 1;
}

}  // namespace

void JXPSOLDCK(Game& g) {
    if (g.JXPDECK == -1) {
        if (!has_pass_limit(g) || g.JXPSOLVEGASCLOSE > 0) open_pass(g);
        return;
    }
    if (draws_one(g)) {
        JXPFWDCK(g);
        return;
    }
    const int next = highest_card_below(g, g.JXPDECK - 2);
    if (next == 0) {
        JXPSOLVR(g);
        return;
    }
    g.JXPDECK = next < 2 ? 2 : next;
}

void JXPFWDCK(Game& g) {
    const int next = highest_card_below(g, g.JXPDECK);
    if (next == 0) JXPSOLVR(g);
    else g.JXPDECK = next;
}

void JXPSOLVR(Game& g) {
    if (!has_pass_limit(g)) {
        recycle(g);
        return;
    }
    if (g.JXPSOLVEGASCLOSE > 0) --g.JXPSOLVEGASCLOSE;
    if (g.JXPSOLVEGASCLOSE > 0) recycle(g);
}

void JXPRESETDCK(Game& g) {
    if (g.JXPDECK < 1) return;
    while (g.JXPDECK < kStockRows && g.JXPSOLF[kStock][g.JXPDECK] == 0) ++g.JXPDECK;
}

}  // namespace rd
