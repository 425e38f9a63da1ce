// The NT 4.0 card table. The engine keeps the board; this window lays it out
// at NT 4.0's size (71 x 96 cards, columns 82 px apart), finds the pile under
// the pointer for a pick-up or a drop, shows the held cards under the pointer
// and runs the status bar. The foundations' cards, their place-holders and
// their press boxes all stand from the window's right edge, so they stay
// together at any width; at the default width they stand over columns 4 to 7.
#include "nt4/programs/card_game.h"

#include "core/engines/card_table.h"
#include "core/engines/card_window.h"
#include "core/engines/engines.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "nt4/desktop/window_frame.h"
#include "nt4/look/look_nt4.h"

namespace rd {

namespace {

using namespace look_nt4;

constexpr const char* kTable = "JXPsolbck1";
// NT 4.0 always shows the one back it draws.
constexpr int kNt4Back = 4;

constexpr int kStockRows = 24;
constexpr int kDrawOne = 1;
constexpr int kBacksDialog = 1, kOptionsDialog = 2;

// Face-down cards show 3-px edges, face-up cards fan 15 px apart. The
// foundations: pile 14 at SX - 86, the others 82 px further left each.
// clang-format off
constexpr CardWindowLayout kLayout = {
    .window                = kCardGameNt4,
    .card_set              = "JNT4solcardset1",
    .card_w                = 71, .card_h = 96,
    .column_x              = 15, .column_step = 82,
    .column_box_w          = 70,
    .tableau_top           = 149,
    .down_step             = 3,  .fan_step = 15,
    .pile_top              = 47,
    .stock_x               = 15,
    .no_pass_mark_y        = 46,
    .foundation_from_right = 86, .foundation_step = 82,
    .backs_need_a_card     = false,
    .game_label            = {.x1 = 4,  .y1 = 22, .x2 = 41, .y2 = 38},
    .help_label            = {.x1 = 40, .y1 = 22, .x2 = 65, .y2 = 38},
    .game_menu             = 7,  .help_menu = 8,
};
// clang-format on

// The waste fans three cards.
struct Place {
    int x, y;
};
constexpr Place kWastePlaces[] = {{.x = 97, .y = 47}, {.x = 111, .y = 48}, {.x = 125, .y = 49}};

// Press boxes, as drawn (the pointer's tip inside, bounds excluded).
// clang-format off
constexpr Rect kStockBox        = {.x1 = 15, .y1 = 47, .x2 = 90,  .y2 = 145};
// The waste's playable card by how many of the three places hold one.
constexpr Rect kWasteThirdCard  = {.x1 = 97, .y1 = 49, .x2 = 196, .y2 = 149};
constexpr Rect kWasteSecondCard = {.x1 = 97, .y1 = 48, .x2 = 180, .y2 = 147};
constexpr Rect kWasteFirstCard  = {.x1 = 97, .y1 = 47, .x2 = 166, .y2 = 145};
// clang-format on
// A foundation's box runs 70 px from its card's left edge; a card on it
// answers lower down than an empty one.
constexpr int kFoundationBoxW = 70;
constexpr int kFoundationCardTop = 54, kFoundationCardBottom = 149;
constexpr int kEmptyFoundationTop = 47, kEmptyFoundationBottom = 143;
// A row answers in a band 90 px tall from 7 px below its drawn top, so the
// bands of consecutive rows overlap and the highest row holding the tip wins.
constexpr int kBandFromTop = 7, kBandH = 90;
// Below these an empty column answers: a pick-up turns its next card up, a
// drop lays a King there.
constexpr int kEmptyColumnPickY = 149, kEmptyColumnDropY = 156;

using Spot = CardSpot;

int py(const Game& g) { return g.W31PY[kCardGameNt4]; }
int sx(const Game& g) { return g.W31SX[kCardGameNt4]; }
int sy(const Game& g) { return g.W31SY[kCardGameNt4]; }

bool holds(const Game& g, int pile, int row) { return card_at(g, pile, row); }
bool draws_one(const Game& g) { return g.JXPSOLDCKMO == kDrawOne; }

int tip_y(const Game& g) { return g.global._posY + kWindowDrop - py(g); }
bool on(const Game& g, const Rect& box) { return on_card_window_box(g, kLayout, box); }

void card(Game& g, int pile, int row, const Place& p) { draw_board_card(g, kLayout, pile, row, p.x, p.y); }

// ---------------------------------------------------------------- the table

void paint_waste(Game& g) {
    const int deck = g.JXPDECK;
    if (deck <= -1) return;
    // Under the fan lies the next card still in the waste, shown once the
    // fan's own cards have been played.
    if (deck < kStockRows) {
        for (int r = deck; r <= kStockRows; ++r) {
            if (!holds(g, kWastePile, r)) continue;
            card(g, kWastePile, r, kWastePlaces[0]);
            break;
        }
    }
    const int shown = draws_one(g) ? 1 : 3;
    for (int i = 0; i < shown; ++i)
        if (holds(g, kWastePile, deck - i)) card(g, kWastePile, deck - i, kWastePlaces[i]);
}

void paint_status_bar(Game& g) {
    if (g.JXPSOLSTATUSB != 1) return;
    const int x = g.W31PX[kCardGameNt4], y = py(g), w = sx(g), h = sy(g);
    g.cv.set_colour(kWhite);
    g.cv.rect(x + 4, y + h - 21, x + w - 5, y + h - 5);
    g.cv.set_colour(kBlack);
    g.cv.line(x + 3, y + h - 22, x + w - 5, y + h - 22);
    paint_card_status_texts(g, kLayout);
}

void paint_dialog(Game& g) {
    const int kind = g.W31WC[kCardGameNt4];
    if (kind != kBacksDialog && kind != kOptionsDialog) return;
    const int x = kind == kBacksDialog ? kCardBacksDialogX : kCardOptionsDialogX;
    JNT4WCI(g, kind, x, kCardDialogsY, g.W31WCSX, g.W31WCSY, g.W31WCT);
    JNT4CONC(g, kind);
}

// ---------------------------------------------------------------- presses

// The highest row of the column under the pointer whose band holds the tip;
// it may be covered by the rows after it.
Spot band_search(const Game& g) {
    for (int c = 1; c <= kTableColumns; ++c) {
        if (!on_card_column(g, kLayout, c)) continue;
        const int y = tip_y(g);
        for (int r = kTableColumnRows; r >= 1; --r) {
            const int band = card_top(g, kLayout, c, r) + kBandFromTop;
            if (holds(g, c, r) && band < y && y < band + kBandH) return {c, r};
        }
        return {};
    }
    return {};
}

Spot waste_under_pointer(const Game& g) {
    return waste_pick(g, {on(g, kWasteFirstCard), on(g, kWasteSecondCard), on(g, kWasteThirdCard)});
}

// A foundation under the pointer: one holding a card by its card's box, an
// empty one (only when `empty`) by its place-holder's.
Spot foundation_under_pointer(const Game& g, bool empty) {
    for (int f = kLastFoundationPile; f >= kFirstFoundationPile; --f) {
        const int top = card_top_row(g, f);
        if ((top == 0) != empty) continue;
        const int y1 = empty ? kEmptyFoundationTop : kFoundationCardTop;
        const int y2 = empty ? kEmptyFoundationBottom : kFoundationCardBottom;
        const int x = card_foundation_x(g, kLayout, f);
        if (on(g, {.x1 = x, .y1 = y1, .x2 = x + kFoundationBoxW, .y2 = y2})) return {f, empty ? 1 : top};
    }
    return {};
}

int empty_column_under_pointer(const Game& g, int below) {
    for (int c = 1; c <= kTableColumns; ++c)
        if (!holds(g, c, 1) && on_card_column(g, kLayout, c) && tip_y(g) > below) return c;
    return 0;
}

void take(Game& g) {
    Spot s = band_search(g);
    if (!s.found()) s = waste_under_pointer(g);
    if (on(g, kStockBox)) {
        JXPSOLDCK(g);
        JXPSOLBGN(g);
    }
    if (!s.found()) s = foundation_under_pointer(g, false);
    if (!s.found()) {
        if (const int c = empty_column_under_pointer(g, kEmptyColumnPickY)) s = {c, 1};
    }
    if (!s.found()) return;
    JXPSOLBGN(g);
    if (holds(g, s.pile, s.row)) pick_up_cards(g, s.pile, s.row);
    else JXPSOLCLR(g, s.pile);
}

// The destination of a drop. A column takes the held cards on its last
// card, whichever of its cards the pointer is on: the engine writes them
// right after the row it is given.
Spot drop_target(const Game& g) {
    if (const Spot t = band_search(g); t.found()) return {t.pile, card_top_row(g, t.pile)};
    if (const Spot f = foundation_under_pointer(g, false); f.found()) return f;
    if (const Spot f = foundation_under_pointer(g, true); f.found()) return f;
    // A column whose first face-down card is still down takes nothing.
    if (const int c = empty_column_under_pointer(g, kEmptyColumnDropY); c == 1 || (c > 1 && g.JXPSOLP[c + 6][1] == 1))
        return {c, 1};
    return {kHeldPile, 1};  // refused: the cards go back
}

}  // namespace

void paint_card_game_nt4(Game& g) {
    g.JXPSOLBCK = kNt4Back;
    const int x = g.W31PX[kCardGameNt4], y = py(g);
    g.cv.sprite_stretched(kTable, 0, x + 4, y + 41, sx(g) - 8, sy(g) - 47);
    paint_foundation_marks(g, kLayout);
    paint_card_stock(g, kLayout);
    paint_waste(g);
    paint_card_columns(g, kLayout);
    paint_foundation_cards(g, kLayout);
    note_card_win(g, kCardGameNt4);
    paint_status_bar(g);
    paint_dialog(g);
    paint_held_cards(g, kLayout.card_w, kLayout.card_h, kLayout.fan_step);
}

void press_card_game_nt4(Game& g) {
    if (press_card_table(g, kLayout, take, drop_target)) press_card_dialog_nt4(g);
}

}  // namespace rd
