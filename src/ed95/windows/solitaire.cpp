// Solitaire's table and card play. The engine keeps the board; this window
// lays it out (stock and waste at the left, the foundations counted from the
// right edge, seven columns below), finds the pile under the pointer for a
// pick-up or a drop, shows the held cards under the pointer, and runs the
// status bar with the win run.
#include "ed95/windows/solitaire.h"

#include "core/engines/card_table.h"
#include "core/engines/card_window.h"
#include "core/engines/engines.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "ed95/shell/window_frame.h"
#include "family/classic/classic.h"
#include "family/classic/widgets.h"

namespace rd {

namespace {

using namespace look95;

constexpr const char* kTable = "JXPsolbck1";
constexpr int kDrawOne = 1;

// Columns stand 61 px apart; a column's face-down cards show as 2-px edges
// and its face-up cards fan 10 px apart. The foundations stand by the
// window's right edge: SX - 65 for the first, 61 px apart.
// clang-format off
constexpr CardWindowLayout kLayout = {
    .window                = kSolitaire,
    .card_set              = "J95solcardset1",
    .card_w                = 53, .card_h = 74,
    .column_x              = 12, .column_step = 61,
    .column_box_w          = 53,
    .tableau_top           = 122,
    .down_step             = 2,  .fan_step = 10,
    .pile_top              = 42,
    .stock_x               = 12,
    .no_pass_mark_y        = 42,
    .foundation_from_right = 65, .foundation_step = 61,
    .backs_need_a_card     = true,
    .game_label            = {.x1 = 5,  .y1 = 22, .x2 = 37, .y2 = 35},
    .help_label            = {.x1 = 36, .y1 = 22, .x2 = 63, .y2 = 35},
    .game_menu             = 7,  .help_menu = 8,
};
// clang-format on

// The waste fans three cards; with draw one only the last place is used.
struct Place {
    int x, y;
};
constexpr Place kWastePlaces[] = {{.x = 73, .y = 42}, {.x = 83, .y = 43}, {.x = 93, .y = 44}};

// Below these an empty column answers: a pick-up turns up its next card
// (the tip's y), a drop lays a King there (the pointer's own y).
constexpr int kEmptyColumnPickY = 116, kEmptyColumnDropY = 120;

using Spot = CardSpot;

int py(const Game& g) { return g.W31PY[kSolitaire]; }
int sx(const Game& g) { return g.W31SX[kSolitaire]; }
int sy(const Game& g) { return g.W31SY[kSolitaire]; }

bool holds(const Game& g, int pile, int row) { return card_at(g, pile, row); }
bool draws_one(const Game& g) { return g.JXPSOLDCKMO == kDrawOne; }

bool has_face_down(const Game& g, int c) {
    for (int r = 1; r <= c - 1; ++r)
        if (g.JXPSOLP[c + 6][r] == 0 && holds(g, c + 6, r)) return true;
    return false;
}

bool on(const Game& g, const Rect& box) { return on_card_window_box(g, kLayout, box); }

void card(Game& g, int pile, int row, const Place& p) { draw_board_card(g, kLayout, pile, row, p.x, p.y); }

// ---------------------------------------------------------------- the table

void paint_waste(Game& g) {
    if (g.JXPDECK <= -1) return;
    if (draws_one(g)) {
        if (holds(g, kWastePile, g.JXPDECK)) card(g, kWastePile, g.JXPDECK, kWastePlaces[2]);
        return;
    }
    // The lowest row lies on top.
    for (int i = 0; i < 3; ++i)
        if (holds(g, kWastePile, g.JXPDECK - i)) card(g, kWastePile, g.JXPDECK - i, kWastePlaces[i]);
}

void paint_status_bar(Game& g) {
    if (g.JXPSOLSTATUSB != 1) return;
    const int x = g.W31PX[kSolitaire], y = py(g), w = sx(g), h = sy(g);
    swatch(g, kLightEdge, x + 6, y + h - 18, w - 13, 12);
    g.cv.set_colour(kBlack);
    g.cv.line(x + 5, y + h - 19, x + w - 7, y + h - 19);
    paint_card_status_texts(g, kLayout);
}

// ---------------------------------------------------------------- presses

// The topmost face-up card of a column under the pointer.
Spot tableau_under_pointer(const Game& g) {
    for (int c = 1; c <= kTableColumns; ++c) {
        if (!on_card_column(g, kLayout, c)) continue;
        for (int r = kTableColumnRows; r >= 1; --r)
            if (holds(g, c, r) &&
                on(g, Rect::sized(card_column_x(kLayout, c), card_top(g, kLayout, c, r), kLayout.card_w, kLayout.card_h)))
                return {c, r};
    }
    return {};
}

Spot waste_under_pointer(const Game& g) {
    return waste_pick(g, {on(g, card_table::kWasteLast), on(g, card_table::kWasteSecond), on(g, card_table::kWasteFirst)});
}

// A foundation under the pointer with its top row, 0 when it is empty.
Spot foundation_under_pointer(const Game& g) {
    for (int f = kLastFoundationPile; f >= kFirstFoundationPile; --f)
        if (on(g, Rect::sized(card_foundation_x(g, kLayout, f), kLayout.pile_top, kLayout.card_w, kLayout.card_h)))
            return {f, card_top_row(g, f)};
    return {};
}

int empty_column_under_pointer(const Game& g, bool dropping) {
    for (int c = 1; c <= kTableColumns; ++c) {
        if (holds(g, c, 1) || !on_card_column(g, kLayout, c)) continue;
        if (dropping ? g.global._posY > py(g) + kEmptyColumnDropY && !has_face_down(g, c)
                     : g.global._posY + kWindowDrop > py(g) + kEmptyColumnPickY)
            return c;
    }
    return 0;
}

void take(Game& g) {
    Spot s = tableau_under_pointer(g);
    if (!s.found()) s = waste_under_pointer(g);
    if (on(g, card_table::kStock)) {
        JXPSOLDCK(g);
        JXPSOLBGN(g);
    }
    if (!s.found()) {
        const Spot f = foundation_under_pointer(g);
        if (f.row > 0) s = f;
    }
    int empty = 0;
    if (!s.found()) empty = empty_column_under_pointer(g, false);
    if (s.found()) {
        JXPSOLBGN(g);
        pick_up_cards(g, s.pile, s.row);
    } else if (empty != 0) {
        JXPSOLBGN(g);
        JXPSOLCLR(g, empty);
    }
}

// The destination of a drop: a column by any of its cards (the held cards go
// on its top), a foundation, or an empty column without face-down cards.
Spot drop_target(const Game& g) {
    const Spot t = tableau_under_pointer(g);
    if (t.found()) return {t.pile, card_top_row(g, t.pile)};
    const Spot f = foundation_under_pointer(g);
    if (f.found()) return {f.pile, f.row > 0 ? f.row : 1};
    if (const int c = empty_column_under_pointer(g, true)) return {c, 1};
    return {kHeldPile, 1};  // refused: the cards go back
}

}  // namespace

void paint_solitaire(Game& g) {
    const int x = g.W31PX[kSolitaire], y = py(g);
    J95TXTAREA(g, x + 4, y + 35, sx(g) - 8, sy(g) - 39, 1);
    g.cv.sprite_stretched(kTable, 0, x + 6, y + 37, sx(g) - 12, sy(g) - 46);
    paint_foundation_marks(g, kLayout);
    paint_card_stock(g, kLayout);
    paint_waste(g);
    paint_card_columns(g, kLayout);
    paint_foundation_cards(g, kLayout);
    note_card_win(g, kSolitaire);
    paint_status_bar(g);
    if (g.W31WC[kSolitaire] > 0)
        J95WCI(g, g.W31WC[kSolitaire], x + kCardDialogX, y + kCardDialogY, g.W31WCSX, g.W31WCSY, g.W31WCT);
    paint_held_cards(g, kLayout.card_w, kLayout.card_h, kLayout.fan_step);
}

void press_solitaire(Game& g, int w) {
    if (press_card_table(g, kLayout, take, drop_target)) press_card_dialog(g, w);
}

}  // namespace rd
