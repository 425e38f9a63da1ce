// The NT 4.0 card table. The engine keeps the board; this window lays it out
// at NT 4.0's size (71 x 96 cards, columns 82 px apart), finds the pile under
// the pointer for a pick-up or a drop, shows the held cards under the pointer
// and runs the status bar. The foundations' cards, their place-holders and
// their press boxes all stand from the window's right edge, so they stay
// together at any width; at the default width they stand over columns 4 to 7.
#include "nt4/programs/card_game.h"

#include "core/engines/card_table.h"
#include "core/engines/engines.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "core/menu_layout.h"
#include "nt4/desktop/window_frame.h"
#include "nt4/look/look_nt4.h"

namespace rd {

namespace {

using namespace look_nt4;

constexpr const char* kCardSet = "JNT4solcardset1";
constexpr const char* kTable = "JXPsolbck1";
constexpr int kEmptyStockMark = 0, kNoMorePassesMark = 1, kFoundationMark = 2;
// NT 4.0 always shows the one back it draws.
constexpr int kNt4Back = 4;

constexpr int kWaste = 18, kHeld = 19;
constexpr int kFirstFoundation = 14, kLastFoundation = 17;
constexpr int kColumns = 7, kColumnRows = 13, kStockRows = 24;
constexpr int kDrawOne = 1;
constexpr int kGameMenu = 7, kHelpMenu = 8;
constexpr int kBacksDialog = 1, kOptionsDialog = 2;

constexpr int kCardW = 71, kCardH = 96;

// Offsets from the window's corner. Face-down cards show 3-px edges, face-up
// cards fan 15 px apart.
constexpr int kColumnX = 15, kColumnStep = 82;
constexpr int kTableauTop = 149, kDownStep = 3, kFanStep = 15;
constexpr int kPileTop = 47;
// The foundations: pile 14 at SX - 86, the others 82 px further left each.
constexpr int kFoundationFromRight = 86, kFoundationStep = 82;
constexpr int kStockX = 15;
struct Place {
    int x, y;
};
// The stock looks one, two or three cards thick; the waste fans three cards.
constexpr Place kStockBacks[] = {{.x = 15, .y = 47}, {.x = 17, .y = 48}, {.x = 19, .y = 49}};
constexpr Place kWastePlaces[] = {{.x = 97, .y = 47}, {.x = 111, .y = 48}, {.x = 125, .y = 49}};
constexpr int kNoPassMarkY = 46;

// Press boxes, as drawn (the pointer's tip inside, bounds excluded).
// clang-format off
constexpr Rect kGameLabel       = {.x1 = 4,  .y1 = 22, .x2 = 41,  .y2 = 38};
constexpr Rect kHelpLabel       = {.x1 = 40, .y1 = 22, .x2 = 65,  .y2 = 38};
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
constexpr int kColumnBoxW = 70;
// A row answers in a band 90 px tall from 7 px below its drawn top, so the
// bands of consecutive rows overlap and the highest row holding the tip wins.
constexpr int kBandFromTop = 7, kBandH = 90;
// Below these an empty column answers: a pick-up turns its next card up, a
// drop lays a King there.
constexpr int kEmptyColumnPickY = 149, kEmptyColumnDropY = 156;

// The status bar along the bottom edge.
constexpr int kStatusFromRight = 140, kStatusFromBottom = 18, kWinTextX = 14, kWinTextFromBottom = 16;

using Spot = CardSpot;

int px(const Game& g) { return g.W31PX[kCardGameNt4]; }
int py(const Game& g) { return g.W31PY[kCardGameNt4]; }
int sx(const Game& g) { return g.W31SX[kCardGameNt4]; }
int sy(const Game& g) { return g.W31SY[kCardGameNt4]; }

bool holds(const Game& g, int pile, int row) { return card_at(g, pile, row); }
bool draws_one(const Game& g) { return g.JXPSOLDCKMO == kDrawOne; }
bool holding(const Game& g) { return holds(g, kHeld, 1); }

int column_x(int c) { return kColumnX + kColumnStep * (c - 1); }
int foundation_x(const Game& g, int f) {
    return sx(g) - kFoundationFromRight - kFoundationStep * (f - kFirstFoundation);
}

// The face-down cards of column c (pile c + 6) still face down.
int face_down(const Game& g, int c) {
    int n = 0;
    for (int k = 1; k <= c - 1; ++k)
        if (g.JXPSOLP[c + 6][k] == 0) ++n;
    return n;
}

int card_top(const Game& g, int c, int row) { return kTableauTop + kDownStep * face_down(g, c) + kFanStep * (row - 1); }

int top_row(const Game& g, int pile) { return card_top_row(g, pile); }

int tip_y(const Game& g) { return g.global._posY + kWindowDrop - py(g); }
bool on(const Game& g, const Rect& box) { return hit_drawn(g, box.moved(px(g), py(g))); }
bool on_column_x(const Game& g, int c) {
    const int x = g.global._posX - px(g);
    return column_x(c) < x && x < column_x(c) + kColumnBoxW;
}

void card(Game& g, int pile, int row, int x, int y) {
    JXPDSOL(g, g.JXPSOLF[pile][row], g.JXPSOLFT2[pile][row], px(g) + x, py(g) + y);
}
void mark(Game& g, int frame, int x, int y) { g.cv.sprite(kCardSet, frame, px(g) + x, py(g) + y); }

// ---------------------------------------------------------------- the table

void paint_stock(Game& g) {
    const StockLook s = stock_look(g);
    if (s.no_passes) mark(g, kNoMorePassesMark, kStockX, kNoPassMarkY);
    if (s.empty_mark) mark(g, kEmptyStockMark, kStockX, kPileTop);
    for (int i = 0; i < 3; ++i)
        if (s.backs[i]) mark(g, g.JXPSOLBCK, kStockBacks[i].x, kStockBacks[i].y);
}

void paint_waste(Game& g) {
    const int deck = g.JXPDECK;
    if (deck <= -1) return;
    // Under the fan lies the next card still in the waste, shown once the
    // fan's own cards have been played.
    if (deck < kStockRows) {
        for (int r = deck; r <= kStockRows; ++r) {
            if (!holds(g, kWaste, r)) continue;
            card(g, kWaste, r, kWastePlaces[0].x, kWastePlaces[0].y);
            break;
        }
    }
    const int shown = draws_one(g) ? 1 : 3;
    for (int i = 0; i < shown; ++i)
        if (holds(g, kWaste, deck - i)) card(g, kWaste, deck - i, kWastePlaces[i].x, kWastePlaces[i].y);
}

void paint_columns(Game& g) {
    // The next card to turn lies lowest, drawn last so it shows whole.
    for (int c = 2; c <= kColumns; ++c)
        for (int k = c - 1; k >= 1; --k)
            if (g.JXPSOLP[c + 6][k] == 0) mark(g, g.JXPSOLBCK, column_x(c), kTableauTop + kDownStep * (c - 1 - k));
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
    g.cv.set_colour(kWhite);
    g.cv.rect(x + 4, y + h - 21, x + w - 5, y + h - 5);
    g.cv.set_colour(kBlack);
    g.cv.line(x + 3, y + h - 22, x + w - 5, y + h - 22);
    g.cv.set_font("sans8b");
    g.cv.text(x + w - kStatusFromRight, y + h - kStatusFromBottom, card_status_text(g));
    if (card_win_run(g, kCardGameNt4)) g.cv.text(x + kWinTextX, y + h - kWinTextFromBottom, "YOU WIN!!");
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
    for (int c = 1; c <= kColumns; ++c) {
        if (!on_column_x(g, c)) continue;
        const int y = tip_y(g);
        for (int r = kColumnRows; r >= 1; --r) {
            const int band = card_top(g, c, r) + kBandFromTop;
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
    for (int f = kLastFoundation; f >= kFirstFoundation; --f) {
        const int top = top_row(g, f);
        if ((top == 0) != empty) continue;
        const int y1 = empty ? kEmptyFoundationTop : kFoundationCardTop;
        const int y2 = empty ? kEmptyFoundationBottom : kFoundationCardBottom;
        const int x = foundation_x(g, f);
        if (on(g, {.x1 = x, .y1 = y1, .x2 = x + kFoundationBoxW, .y2 = y2})) return {f, empty ? 1 : top};
    }
    return {};
}

int empty_column_under_pointer(const Game& g, int below) {
    for (int c = 1; c <= kColumns; ++c)
        if (!holds(g, c, 1) && on_column_x(g, c) && tip_y(g) > below) return c;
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
    if (const Spot t = band_search(g); t.found()) return {t.pile, top_row(g, t.pile)};
    if (const Spot f = foundation_under_pointer(g, false); f.found()) return f;
    if (const Spot f = foundation_under_pointer(g, true); f.found()) return f;
    // A column whose first face-down card is still down takes nothing.
    if (const int c = empty_column_under_pointer(g, kEmptyColumnDropY); c == 1 || (c > 1 && g.JXPSOLP[c + 6][1] == 1))
        return {c, 1};
    return {kHeld, 1};  // refused: the cards go back
}

void press_menu_labels(Game& g) {
    if (on(g, kGameLabel)) press_menu_label(g, kGameMenu);
    else if (on(g, kHelpLabel)) press_menu_label(g, kHelpMenu);
}

}  // namespace

void paint_card_game_nt4(Game& g) {
    g.JXPSOLBCK = kNt4Back;
    const int x = px(g), y = py(g);
    g.cv.sprite_stretched(kTable, 0, x + 4, y + 41, sx(g) - 8, sy(g) - 47);
    for (int f = kFirstFoundation; f <= kLastFoundation; ++f) mark(g, kFoundationMark, foundation_x(g, f), kPileTop);
    paint_stock(g);
    paint_waste(g);
    paint_columns(g);
    paint_foundations(g);
    note_card_win(g, kCardGameNt4);
    paint_status_bar(g);
    paint_dialog(g);
    paint_held_cards(g, kCardW, kCardH, kFanStep);
}

void press_card_game_nt4(Game& g) {
    const bool held = holding(g);
    if (!held) press_menu_labels(g);
    if (g.JXPOPENMENU == 0 && g.W31WC[kCardGameNt4] == 0) {
        if (!held) {
            take(g);
        } else {
            const Spot to = drop_target(g);
            JXPSOLMOV(g, kHeld, 1, to.pile, to.row);
        }
    } else if (g.W31WC[kCardGameNt4] != 0) {
        press_card_dialog_nt4(g);
    }
}

}  // namespace rd
