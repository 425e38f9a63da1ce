/*
 * Reads the board for a card window: how thick the stock looks, which waste card a press takes and
 * how the held cards are drawn. The waste pick and the row scan go through card_at, whose bounds
 * check lets them pass computed rows. Nothing here changes the board.
 */
#include "core/engines/card_table.h"

#include "core/engines/engines.h"
#include "core/game.h"
#include "core/pointer.h"

namespace rd {

namespace {

constexpr int kWaste = 18, kHeld = 19, kColumnRows = 13, kStockRows = 24;
constexpr int kDrawOne = 1;
constexpr int kOutline = 0;  // black

}  // namespace

bool card_at(const Game& g, int pile, int row) {
    return pile >= 0 && pile < kCardPiles && row >= 1 && row < kCardRows && g.JXPSOLF[pile][row] != 0;
}

int card_top_row(const Game& g, int pile) {
    for (int r = kColumnRows; r >= 1; --r)
        if (card_at(g, pile, r)) return r;
    return 0;
}

// A pass opens with JXPDECK at 24, which shows three backs; at 12 with a low mark of 1 only two
// remain. After a recycle JXPDECKE is 1, so the mark shows without backs.
StockLook stock_look(const Game& g) {
    const int deck = g.JXPDECK, low = g.JXPDECKM;
    if (g.JXPSOLVEGASCLOSE <= 0) return {.no_passes = true};
    StockLook s{.empty_mark = (deck >= 0 && deck <= 5) || g.JXPDECKE == 1};
    if (g.JXPDECKE == 0)
        s.backs = {(deck >= low && low < 10) || deck == -1, (deck >= 12 && low < kStockRows) || deck == -1,
                   deck == kStockRows || deck == -1};
    return s;
}

CardSpot waste_pick(const Game& g, const std::array<bool, 3>& on_boxes) {
    const int d = g.JXPDECK;
    if (d < 1) return {};
    if (g.JXPSOLDCKMO == kDrawOne) return card_at(g, kWaste, d) && on_boxes[0] ? CardSpot{kWaste, d} : CardSpot{};
    // The lowest row lies on top, so a miss on its box ends the search rather than trying the
    // cards it covers. With d at 2, d - 2 is row 0, which card_at refuses.
    if (card_at(g, kWaste, d - 2)) return on_boxes[2] ? CardSpot{kWaste, d - 2} : CardSpot{};
    if (card_at(g, kWaste, d - 1)) return on_boxes[1] ? CardSpot{kWaste, d - 1} : CardSpot{};
    return card_at(g, kWaste, d) && on_boxes[0] ? CardSpot{kWaste, d} : CardSpot{};
}

void paint_held_cards(Game& g, int card_w, int card_h, int fan) {
    if (!card_at(g, kHeld, 1)) return;
    const int x = g.global._posX - card_w / 2, y = g.global._posY + kPointerTipDrop - fan;
    const int n = card_top_row(g, kHeld);
    if (g.JXPSOLOUTDRAG == 1) {
        g.cv.set_colour(kOutline);
        // Three held cards add two fan steps to one card's height.
        g.cv.rect(x, y, x + card_w - 1, y + card_h - 1 + fan * (n - 1), true);
        return;
    }
    for (int r = 1; r <= n; ++r) JXPDSOL(g, g.JXPSOLF[kHeld][r], g.JXPSOLFT2[kHeld][r], x, y + fan * (r - 1));
}

}  // namespace rd
