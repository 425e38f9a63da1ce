// Solitaire's table and card play. The engine keeps the board; this window
// lays it out (stock and waste at the left, the foundations counted from the
// right edge, seven columns below), finds the pile under the pointer for a
// pick-up or a drop, shows the held cards under the pointer, and runs the
// status bar with the win run.
#include "ed95/windows/solitaire.h"

#include "core/engines/card_table.h"
#include "core/engines/engines.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "core/menu_layout.h"
#include "family/classic/classic.h"
#include "family/classic/widgets.h"
#include "ed95/shell/window_frame.h"

namespace rd {

namespace {

using namespace look95;

constexpr const char* kCardSet = "J95solcardset1";
constexpr const char* kTable = "JXPsolbck1";
constexpr int kEmptyStockMark = 0, kNoMorePassesMark = 1, kFoundationOutline = 2;

constexpr int kWaste = 18, kHeld = 19;
constexpr int kFirstFoundation = 14, kLastFoundation = 17;
constexpr int kColumns = 7, kColumnRows = 13;
constexpr int kDrawOne = 1;

constexpr int kCardW = 53, kCardH = 74;
constexpr int kGameMenu = 7, kHelpMenu = 8;

// Offsets from the window's corner. Columns stand 61 px apart; a column's
// face-down cards show as 2-px edges and its face-up cards fan 10 px apart.
constexpr int kColumnX = 12, kColumnStep = 61;
constexpr int kTableauTop = 122, kDownStep = 2, kFanStep = 10;
constexpr int kPileTop = 42;
// The foundations, by the window's right edge: SX - 65 for the first, 61 px apart.
constexpr int kFoundationFromRight = 65, kFoundationStep = 61;
constexpr int kStockX = 12;
// The stock's three backs step 2 px right and 1 px down.
struct StockBack {
    int x, y;
};
constexpr StockBack kStockBacks[] = {{.x = 12, .y = 42}, {.x = 14, .y = 43}, {.x = 16, .y = 44}};
// The waste fans three cards; with draw one only the last place is used.
constexpr StockBack kWastePlaces[] = {{.x = 73, .y = 42}, {.x = 83, .y = 43}, {.x = 93, .y = 44}};

// Press boxes, as drawn (the pointer's tip inside, bounds excluded).
// clang-format off
constexpr Rect kGameLabel        = {.x1 = 5,  .y1 = 22, .x2 = 37,  .y2 = 35};
constexpr Rect kHelpLabel        = {.x1 = 36, .y1 = 22, .x2 = 63,  .y2 = 35};
// The waste's top card by how many of the three places still hold one.
// clang-format on
// Below these an empty column answers: a pick-up turns up its next card
// (the tip's y), a drop lays a King there (the pointer's own y).
constexpr int kEmptyColumnPickY = 116, kEmptyColumnDropY = 120;

// The status bar along the bottom edge, and the win run's count.
constexpr int kStatusFromRight = 140, kStatusFromBottom = 18, kWinTextX = 14, kWinTextFromBottom = 16;

using Spot = CardSpot;

int px(const Game& g) { return g.W31PX[kSolitaire]; }
int py(const Game& g) { return g.W31PY[kSolitaire]; }
int sx(const Game& g) { return g.W31SX[kSolitaire]; }
int sy(const Game& g) { return g.W31SY[kSolitaire]; }

bool holds(const Game& g, int pile, int row) { return card_at(g, pile, row); }
bool draws_one(const Game& g) { return g.JXPSOLDCKMO == kDrawOne; }
bool holding(const Game& g) { return holds(g, kHeld, 1); }

int column_x(int c) { return kColumnX + kColumnStep * (c - 1); }
int foundation_x(const Game& g, int f) { return sx(g) - kFoundationFromRight - kFoundationStep * (f - kFirstFoundation); }

// Face-down cards of column c (pile c + 6) turned up so far: each lifts the
// column's face-up cards by 2 px.
int turned_up(const Game& g, int c) {
    int n = 0;
    for (int r = 1; r <= c - 1; ++r) n += g.JXPSOLP[c + 6][r];
    return n;
}

bool has_face_down(const Game& g, int c) {
    for (int r = 1; r <= c - 1; ++r)
        if (g.JXPSOLP[c + 6][r] == 0 && holds(g, c + 6, r)) return true;
    return false;
}

int card_top(const Game& g, int c, int r) {
    return kTableauTop + kDownStep * (c - 1) - kDownStep * turned_up(g, c) + kFanStep * (r - 1);
}

int top_row(const Game& g, int pile) { return card_top_row(g, pile); }

bool on(const Game& g, const Rect& box) { return hit_drawn(g, box.moved(px(g), py(g))); }
bool on_column_x(const Game& g, int c) {
    const int x = g.global._posX - px(g);
    return column_x(c) < x && x < column_x(c) + kCardW;
}
bool on_foundation(const Game& g, int f) {
    return on(g, Rect::sized(foundation_x(g, f), kPileTop, kCardW, kCardH));
}

void card(Game& g, int pile, int row, int x, int y) {
    JXPDSOL(g, g.JXPSOLF[pile][row], g.JXPSOLFT2[pile][row], px(g) + x, py(g) + y);
}
void back(Game& g, int x, int y) { g.cv.sprite(kCardSet, g.JXPSOLBCK, px(g) + x, py(g) + y); }
void mark(Game& g, int frame, int x, int y) { g.cv.sprite(kCardSet, frame, px(g) + x, py(g) + y); }

// ---------------------------------------------------------------- the table

void paint_stock(Game& g) {
    const StockLook s = stock_look(g);
    if (s.no_passes) mark(g, kNoMorePassesMark, kStockX, kPileTop);
    if (s.empty_mark) mark(g, kEmptyStockMark, kStockX, kPileTop);
    for (int i = 0; i < 3; ++i)
        if (s.backs[i]) back(g, kStockBacks[i].x, kStockBacks[i].y);
}

void paint_waste(Game& g) {
    if (g.JXPDECK <= -1) return;
    if (draws_one(g)) {
        if (holds(g, kWaste, g.JXPDECK)) card(g, kWaste, g.JXPDECK, kWastePlaces[2].x, kWastePlaces[2].y);
        return;
    }
    // The lowest row lies on top.
    for (int i = 0; i < 3; ++i)
        if (holds(g, kWaste, g.JXPDECK - i)) card(g, kWaste, g.JXPDECK - i, kWastePlaces[i].x, kWastePlaces[i].y);
}

void paint_columns(Game& g) {
    for (int c = 2; c <= kColumns; ++c)
        for (int r = c - 1; r >= 1; --r)
            if (g.JXPSOLP[c + 6][r] == 0 && holds(g, c + 6, r))
                back(g, column_x(c), kTableauTop + kDownStep * (c - 1 - r));
    for (int c = 1; c <= kColumns; ++c)
        for (int r = 1; r <= kColumnRows; ++r)
            if (holds(g, c, r)) card(g, c, r, column_x(c), card_top(g, c, r));
}

void paint_foundations(Game& g) {
    for (int f = kFirstFoundation; f <= kLastFoundation; ++f)
        for (int r = 1; r <= kColumnRows; ++r)
            if (holds(g, f, r)) card(g, f, r, foundation_x(g, f), kPileTop);
}

void paint_status_bar(Game& g) {
    if (g.JXPSOLSTATUSB != 1) return;
    const int x = px(g), y = py(g), w = sx(g), h = sy(g);
    swatch(g, kLightEdge, x + 6, y + h - 18, w - 13, 12);
    g.cv.set_colour(kBlack);
    g.cv.line(x + 5, y + h - 19, x + w - 7, y + h - 19);
    g.cv.set_font("sans8b");
    g.cv.text(x + w - kStatusFromRight, y + h - kStatusFromBottom, card_status_text(g));
    if (card_win_run(g, kSolitaire)) g.cv.text(x + kWinTextX, y + h - kWinTextFromBottom, "YOU WIN!!");
}

// ---------------------------------------------------------------- presses

// The topmost face-up card of a column under the pointer.
Spot tableau_under_pointer(const Game& g) {
    for (int c = 1; c <= kColumns; ++c) {
        if (!on_column_x(g, c)) continue;
        for (int r = kColumnRows; r >= 1; --r)
            if (holds(g, c, r) && on(g, Rect::sized(column_x(c), card_top(g, c, r), kCardW, kCardH))) return {c, r};
    }
    return {};
}

Spot waste_under_pointer(const Game& g) {
    return waste_pick(g, {on(g, card_table::kWasteLast), on(g, card_table::kWasteSecond), on(g, card_table::kWasteFirst)});
}

// A foundation under the pointer with its top row, 0 when it is empty.
Spot foundation_under_pointer(const Game& g) {
    for (int f = kLastFoundation; f >= kFirstFoundation; --f)
        if (on_foundation(g, f)) return {f, top_row(g, f)};
    return {};
}

int empty_column_under_pointer(const Game& g, bool dropping) {
    for (int c = 1; c <= kColumns; ++c) {
        if (holds(g, c, 1) || !on_column_x(g, c)) continue;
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
    if (t.found()) return {t.pile, top_row(g, t.pile)};
    const Spot f = foundation_under_pointer(g);
    if (f.found()) return {f.pile, f.row > 0 ? f.row : 1};
    if (const int c = empty_column_under_pointer(g, true)) return {c, 1};
    return {kHeld, 1};  // refused: the cards go back
}

void press_menu_bar(Game& g) {
    if (on(g, kGameLabel)) press_menu_label(g, kGameMenu);
    else if (on(g, kHelpLabel)) press_menu_label(g, kHelpMenu);
}

}  // namespace

void paint_solitaire(Game& g) {
    const int x = px(g), y = py(g);
    J95TXTAREA(g, x + 4, y + 35, sx(g) - 8, sy(g) - 39, 1);
    g.cv.sprite_stretched(kTable, 0, x + 6, y + 37, sx(g) - 12, sy(g) - 46);
    for (int f = kFirstFoundation; f <= kLastFoundation; ++f) mark(g, kFoundationOutline, foundation_x(g, f), kPileTop);
    paint_stock(g);
    paint_waste(g);
    paint_columns(g);
    paint_foundations(g);
    note_card_win(g, kSolitaire);
    paint_status_bar(g);
    if (g.W31WC[kSolitaire] > 0)
        J95WCI(g, g.W31WC[kSolitaire], x + kCardDialogX, y + kCardDialogY, g.W31WCSX, g.W31WCSY, g.W31WCT);
    paint_held_cards(g, kCardW, kCardH, kFanStep);
}

void press_solitaire(Game& g, int w) {
    const bool held = holding(g);
    if (!held) press_menu_bar(g);
    if (g.JXPOPENMENU == 0 && g.W31WC[kSolitaire] == 0) {
        if (!held) {
            take(g);
        } else {
            const Spot to = drop_target(g);
            JXPSOLMOV(g, kHeld, 1, to.pile, to.row);
        }
    }
    if (g.W31WC[kSolitaire] > 0) press_card_dialog(g, w);
}

}  // namespace rd
