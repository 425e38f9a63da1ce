/*
 * Paints Solitaire's window from the engine's pile arrays, back to front. The table picture goes
 * down first, then the stock, the waste, the foundations and the columns, and after them the
 * status bar and the cards being held. Places are kept relative to the window's corner, and the
 * small card and mark helpers add the corner on, so moving the window moves everything. Apart from
 * noting a win for the status bar, painting leaves the drawing to helpers that read the game.
 */
#include "xp/programs/card_face.h"

#include "core/engines/card_table.h"
#include "core/engines/engines.h"
#include "core/game.h"
#include "xp/look/look_xp.h"
#include "xp/shell/descriptor.h"

namespace rd {

namespace {

constexpr const char* kCardSet = "J95solcardset1";
constexpr const char* kTable = "JXPsolbck1";
constexpr int kEmptyStockMark = 0, kNoMorePassesMark = 1, kFoundationMark = 2;
constexpr int kCardW = 53, kCardH = 74;

// Pile numbers in the engine's arrays: columns are 1 to 7, foundations 14 to 17 and the waste 18.
// Rows of a column count from 1.
constexpr int kWaste = 18, kColumns = 7, kColumnRows = 13;
constexpr int kFirstFoundation = 14, kLastFoundation = 17;
constexpr int kDrawOne = 1;

// The table lies below the menu bar, the status bar along the bottom edge.
constexpr int kTableTop = 40, kEdge = 4, kStatusH = 18;
constexpr int kStatusTextFromRight = 120, kStatusTextDy = 4, kWinTextX = 10;

int px(const Game& g) { return g.W31PX[kSolitaireXp]; }
int py(const Game& g) { return g.W31PY[kSolitaireXp]; }

int column_x(int c) { return kCardColumnXp + kCardColumnStepXp * (c - 1); }
// Foundations run right to left: pile 17 stands at 195 and pile 14 at 195 + 61 * 3 = 378, the same
// x as column 7.
int foundation_x(int f) { return kCardFoundationXp + kCardColumnStepXp * (kLastFoundation - f); }

// Counts the zero entries among the first c - 1 of row c + 6 in JXPSOLP, so column c has at most c
// - 1 backs and column 1 has none.
int face_down(const Game& g, int c) {
    int n = 0;
    for (int k = 1; k <= c - 1; ++k)
        if (g.JXPSOLP[c + 6][k] == 0) ++n;
    return n;
}

void card(Game& g, int pile, int row, int x, int y) {
    JXPDSOL(g, g.JXPSOLF[pile][row], g.JXPSOLFT2[pile][row], px(g) + x, py(g) + y);
}
void mark(Game& g, int frame, int x, int y) { g.cv.sprite(kCardSet, frame, px(g) + x, py(g) + y); }

void paint_stock(Game& g) {
    const StockLook s = stock_look(g);
    if (s.no_passes) mark(g, kNoMorePassesMark, kCardStockXp, kCardPileTopXp);
    if (s.empty_mark) mark(g, kEmptyStockMark, kCardStockXp, kCardPileTopXp);
    // A thicker stock shows its edge a pixel further down and right per back.
    for (int i = 0; i < 3; ++i)
        if (s.backs[i]) mark(g, g.JXPSOLBCK, kCardStockXp + i, kCardPileTopXp + i);
}

// The fan: row JXPDECK lies lowest and leftmost, the playable card on top at
// the right; under it the next card still in the waste.
void paint_waste(Game& g) {
    // A deck row of -1 or less means nothing has been turned over, so the waste stays bare table.
    const int deck = g.JXPDECK;
    if (deck <= -1) return;
    const int shown = g.JXPSOLDCKMO == kDrawOne ? 1 : 3;
    // Finds the first card still present from the deck row up to row 24 and puts it at the fan's
    // base. It shows when the cards fanned above it have been played.
    for (int r = deck; r <= 24; ++r)
        if (card_at(g, kWaste, r)) {
            card(g, kWaste, r, kCardWasteXp, kCardPileTopXp);
            break;
        }
    // With deck 10 and three shown, rows 10, 9 and 8 land at x 72, 82 and 92, each a pixel lower
    // than the last. The highest i is painted last and so lies on top.
    for (int i = 0; i < shown; ++i)
        if (card_at(g, kWaste, deck - i)) card(g, kWaste, deck - i, kCardWasteXp + kCardWasteFanXp * i, kCardPileTopXp + i);
}

void paint_columns(Game& g) {
    for (int c = 2; c <= kColumns; ++c) {
        const int down = face_down(g, c);
        for (int k = 0; k < down; ++k) mark(g, g.JXPSOLBCK, column_x(c), kCardTableauTopXp + kCardDownStepXp * k);
    }
    // Face-up cards go over the backs, and rows are painted in rising order so that each card
    // overlaps the one before it.
    for (int c = 1; c <= kColumns; ++c)
        for (int r = 1; r <= kColumnRows; ++r)
            if (card_at(g, c, r)) card(g, c, r, column_x(c), card_row_top_xp(g, c, r));
}

void paint_foundations(Game& g) {
    for (int f = kFirstFoundation; f <= kLastFoundation; ++f) {
        mark(g, kFoundationMark, foundation_x(f), kCardPileTopXp);
        // Row 0 stands for an empty foundation, which then shows its mark alone.
        if (const int top = card_top_row(g, f)) card(g, f, top, foundation_x(f), kCardPileTopXp);
    }
}

void paint_status_bar(Game& g) {
    if (g.JXPSOLSTATUSB != 1) return;
    const int x = px(g), y = py(g), w = g.W31SX[kSolitaireXp], h = g.W31SY[kSolitaireXp];
    // Measured up from the window's bottom edge, so the bar follows a change of height. It is
    // painted over the table picture, which runs on beneath it.
    const int top = y + h - kEdge - kStatusH;
    g.cv.rect_colour(x + kEdge, top, x + w - kEdge - 1, y + h - kEdge - 1, look_xp::kFace);
    g.cv.rect_colour(x + kEdge, top, x + w - kEdge - 1, top, look_xp::kShadow);
    g.cv.set_font("sans7");
    g.cv.text_colour(x + w - kStatusTextFromRight, top + kStatusTextDy, card_status_text(g), look_xp::kBlack);
    if (card_win_run(g, kSolitaireXp)) g.cv.text_colour(x + kWinTextX, top + kStatusTextDy, "YOU WIN!!", look_xp::kBlack);
}

}  // namespace

// Skips 2 pixels for each back and 10 for each face-up card above. Column 4 with two backs puts
// row 3 at 122 + 4 + 20 = 146. The painter takes card places from here, so a change moves the
// drawn cards as well.
int card_row_top_xp(const Game& g, int c, int row) {
    return kCardTableauTopXp + kCardDownStepXp * face_down(g, c) + kCardFanStepXp * (row - 1);
}

void paint_solitaire_xp(Game& g) {
    const int w = kSolitaireXp;
    g.cv.sprite_stretched(kTable, 0, px(g) + kEdge, py(g) + kTableTop, g.W31SX[w] - 2 * kEdge, g.W31SY[w] - kTableTop - kEdge);
    paint_stock(g);
    paint_waste(g);
    paint_foundations(g);
    paint_columns(g);
    // The win is noted before the status bar asks card_win_run about the same window. The held
    // cards come last so that they lie over everything, the bar included.
    note_card_win(g, w);
    paint_status_bar(g);
    paint_held_cards(g, kCardW, kCardH, kCardFanStepXp);
}

}  // namespace rd
