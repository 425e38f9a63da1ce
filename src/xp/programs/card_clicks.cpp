// The board's piles stand at fixed places from the window's corner: the stock
// and the waste at the top left, the four foundations from the fourth column
// on, the seven columns below. Each face-down card still in a column pushes
// its face-up cards 2 px down; the face-up cards fan 10 px apart, so the
// 10-px strip of a covered card finds that card. The engine owns every rule:
// this file only finds the pile and row under the pointer.
#include "xp/programs/card_clicks.h"

#include <utility>

#include "core/engines/card_table.h"
#include "core/engines/engines.h"
#include "core/game.h"
#include "xp/programs/window_hit.h"

namespace rd {

namespace {

constexpr int kColumns = 7, kColumnRows = 13, kFirstFoundation = 14, kLastFoundation = 17;
constexpr int kWaste = 18, kHeld = 19;
constexpr int kGameMenu = 7, kHelpMenu = 8;

// clang-format off
constexpr Rect kGameLabel = {.x1 = 4,  .y1 = 22, .x2 = 41,  .y2 = 38};
constexpr Rect kHelpLabel = {.x1 = 40, .y1 = 22, .x2 = 65,  .y2 = 38};
// clang-format on
constexpr int kPileTop = 42, kPileBottom = 116;
constexpr int kCardW = 53, kColumnX = 12, kPileStep = 61;
constexpr int kTableauTop = 122, kTableauBottom = 197, kFanStep = 10, kHiddenStep = 2;
// Below these raw pointer heights an empty column answers: a pick-up turns
// up its next hidden card, a drop lays cards there.
constexpr int kEmptyPickY = 109, kEmptyDropY = 120;

using Spot = CardSpot;

// Rows outside the deck hold no card: the waste's rows above its current one
// fall below 1 early in a pass, and the current row is -1 before the first turn.
bool holds(const Game& g, int pile, int row) { return card_at(g, pile, row); }
bool holding(const Game& g) { return holds(g, kHeld, 1); }

int column_x(int d) { return kColumnX + kPileStep * (d - 1); }
int foundation_x(int p) { return column_x(kColumns) - kPileStep * (p - kFirstFoundation); }

bool in_x_range(const Game& g, int w, int x1) {
    const int x = window_x(g, w);
    return x1 < x && x < x1 + kCardW;
}

int hidden_left(const Game& g, int d) {
    int n = 0;
    for (int k = 1; k <= d - 1; ++k) n += g.JXPSOLP[d + 6][k] == 0 ? 1 : 0;
    return n;
}

Rect card_box(const Game& g, int d, int r) {
    const int y = kHiddenStep * hidden_left(g, d) + kFanStep * (r - 1);
    return lifted_bottom({.x1 = column_x(d), .y1 = kTableauTop + y, .x2 = column_x(d) + kCardW, .y2 = kTableauBottom + y});
}

// The face-up card drawn on top under the pointer.
Spot tableau_scan(const Game& g, int w) {
    for (int d = 1; d <= kColumns; ++d) {
        if (!in_x_range(g, w, column_x(d))) continue;
        for (int r = kColumnRows; r >= 1; --r)
            if (holds(g, d, r) && on_window_box(g, w, card_box(g, d, r))) return {d, r};
        return {};
    }
    return {};
}

// The waste's playable card, through its own box only.
Spot waste_scan(const Game& g, int w) {
    return waste_pick(g, {on_window_box(g, w, card_table::kWasteLast), on_window_box(g, w, card_table::kWasteSecond),
                          on_window_box(g, w, card_table::kWasteFirst)});
}

int foundation_under(const Game& g, int w) {
    for (int p = kFirstFoundation; p <= kLastFoundation; ++p) {
        const int x = foundation_x(p);
        if (on_window_box(g, w, {.x1 = x, .y1 = kPileTop, .x2 = x + kCardW, .y2 = kPileBottom})) return p;
    }
    return 0;
}

int empty_column_under(const Game& g, int w, int below) {
    for (int d = 1; d <= kColumns; ++d)
        if (!holds(g, d, 1) && in_x_range(g, w, column_x(d)) && g.global._posY > g.W31PY[w] + below) return d;
    return 0;
}

void take(Game& g, int w) {
    Spot s = tableau_scan(g, w);
    if (!s.found()) s = waste_scan(g, w);
    if (on_window_box(g, w, card_table::kStock)) {
        JXPSOLDCK(g);
        JXPSOLBGN(g);
    }
    if (!s.found())
        if (const int p = foundation_under(g, w); p != 0 && card_top_row(g, p) > 0) s = {p, card_top_row(g, p)};
    if (!s.found())
        if (const int d = empty_column_under(g, w, kEmptyPickY)) s = {d, 1};
    if (!s.found() || s.row < 1) return;
    JXPSOLBGN(g);
    if (holds(g, s.pile, s.row)) pick_up_cards(g, s.pile, s.row);
    else if (s.pile <= kColumns) JXPSOLCLR(g, s.pile);
}

// A column by any of its face-up cards (the held cards go on its top), a
// foundation, or an empty column whose first hidden card was turned up (or
// that never had one); none sends the cards back.
Spot drop_target(const Game& g, int w) {
    if (const Spot t = tableau_scan(g, w); t.found()) return {t.pile, card_top_row(g, t.pile)};
    if (const int p = foundation_under(g, w)) return {p, holds(g, p, 1) ? card_top_row(g, p) : 1};
    const int d = empty_column_under(g, w, kEmptyDropY);
    if (d == 1 || (d > 1 && g.JXPSOLP[d + 6][1] == 1)) return {d, 1};
    return {kHeld, 1};
}

void press_menu_bar(Game& g, int w) {
    for (const auto& [box, menu] : {std::pair{kGameLabel, kGameMenu}, std::pair{kHelpLabel, kHelpMenu}}) {
        if (!on_window_box(g, w, box)) continue;
        if (g.JXPOPENMENU != menu) {
            g.JXPOPENMENU = menu;
            g.tick = 1;  // the menu pass of this same press must not close it again
        } else {
            g.JXPOPENMENU = 0;
        }
        return;
    }
}

}  // namespace

void press_card_board_xp(Game& g, int w) {
    const bool held = holding(g);
    if (!held) press_menu_bar(g, w);
    if (g.JXPOPENMENU != 0) return;
    if (!held) {
        take(g, w);
        return;
    }
    const Spot to = drop_target(g, w);
    JXPSOLMOV(g, kHeld, 1, to.pile, to.row);
}

}  // namespace rd
