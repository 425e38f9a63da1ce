/*
 * Places, paints and handles presses on a card table whose measures all come from a
 * CardWindowLayout. Positions are worked out from the window's corner, and the drawing and box
 * helpers add the window's place on screen. The painters read the board grids and draw back to
 * front, so the playable card ends on top. Painting the status texts also moves the win run on,
 * and a press either reaches the menu labels, takes cards or drops the held ones.
 */
#include "core/engines/card_window.h"

#include "core/engines/engines.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "core/menu_layout.h"

namespace rd {

namespace {

constexpr int kEmptyStockMark = 0, kNoMorePassesMark = 1, kFoundationMark = 2;
// The stock's three backs step 2 px right and 1 px down.
constexpr int kStockBackDx = 2, kStockBackDy = 1;
// The status bar's texts from the window's bottom right and bottom left.
constexpr int kStatusFromRight = 140, kStatusFromBottom = 18, kWinTextX = 14, kWinTextFromBottom = 16;

int px(const Game& g, const CardWindowLayout& l) { return g.W31PX[l.window]; }
int py(const Game& g, const CardWindowLayout& l) { return g.W31PY[l.window]; }

bool holds(const Game& g, int pile, int row) { return card_at(g, pile, row); }

// The face-down cards of column c (pile c + 6) still face down.
int face_down(const Game& g, int c) {
    int n = 0;
    // Column 4 checks rows 1..3 of pile 10; column 1 has no face-down places, so the loop doesn't
    // run.
    for (int k = 1; k <= c - 1; ++k)
        if (g.JXPSOLP[c + 6][k] == 0) ++n;
    return n;
}

}  // namespace

int card_column_x(const CardWindowLayout& l, int column) { return l.column_x + l.column_step * (column - 1); }

// Measured from the right edge, so the foundations follow the window's width; pile 17 stands three
// steps left of pile 14.
int card_foundation_x(const Game& g, const CardWindowLayout& l, int pile) {
    return g.W31SX[l.window] - l.foundation_from_right - l.foundation_step * (pile - kFirstFoundationPile);
}

int card_top(const Game& g, const CardWindowLayout& l, int column, int row) {
    // Each card turned up in the column lowers the face-down count, so the whole fan moves up by
    // one down_step.
    return l.tableau_top + l.down_step * face_down(g, column) + l.fan_step * (row - 1);
}

bool on_card_column(const Game& g, const CardWindowLayout& l, int column) {
    const int x = g.global._posX - px(g, l);
    return card_column_x(l, column) < x && x < card_column_x(l, column) + l.column_box_w;
}

bool on_card_window_box(const Game& g, const CardWindowLayout& l, const Rect& box) {
    return hit_drawn(g, box.moved(px(g, l), py(g, l)));
}

void draw_board_card(Game& g, const CardWindowLayout& l, int pile, int row, int x, int y) {
    JXPDSOL(g, g.JXPSOLF[pile][row], g.JXPSOLFT2[pile][row], px(g, l) + x, py(g, l) + y);
}

void draw_card_set(Game& g, const CardWindowLayout& l, int frame, int x, int y) {
    g.cv.sprite(l.card_set, frame, px(g, l) + x, py(g, l) + y);
}

void paint_foundation_marks(Game& g, const CardWindowLayout& l) {
    for (int f = kFirstFoundationPile; f <= kLastFoundationPile; ++f)
        draw_card_set(g, l, kFoundationMark, card_foundation_x(g, l, f), l.pile_top);
}

void paint_card_stock(Game& g, const CardWindowLayout& l) {
    const StockLook s = stock_look(g);
    // stock_look returns early when no pass is left, so this mark never shares the place with the
    // empty mark or the backs.
    if (s.no_passes) draw_card_set(g, l, kNoMorePassesMark, l.stock_x, l.no_pass_mark_y);
    if (s.empty_mark) draw_card_set(g, l, kEmptyStockMark, l.stock_x, l.pile_top);
    for (int i = 0; i < 3; ++i)
        if (s.backs[static_cast<size_t>(i)])
            draw_card_set(g, l, g.JXPSOLBCK, l.stock_x + kStockBackDx * i, l.pile_top + kStockBackDy * i);
}

void paint_card_columns(Game& g, const CardWindowLayout& l) {
    // The next card to turn lies lowest, drawn last so it shows whole.
    for (int c = 2; c <= kTableColumns; ++c)
        for (int k = c - 1; k >= 1; --k)
            if (g.JXPSOLP[c + 6][k] == 0 && (!l.backs_need_a_card || holds(g, c + 6, k)))
                draw_card_set(g, l, g.JXPSOLBCK, card_column_x(l, c), l.tableau_top + l.down_step * (c - 1 - k));
    // Face-up cards come after the backs and in rising rows, so each card covers the one above it
    // except for its fan step.
    for (int c = 1; c <= kTableColumns; ++c)
        for (int r = 1; r <= kTableColumnRows; ++r)
            if (holds(g, c, r)) draw_board_card(g, l, c, r, card_column_x(l, c), card_top(g, l, c, r));
}

// All rows of a foundation are drawn at one spot, so the highest occupied row, drawn last, is the
// one seen.
void paint_foundation_cards(Game& g, const CardWindowLayout& l) {
    for (int f = kFirstFoundationPile; f <= kLastFoundationPile; ++f)
        for (int r = 1; r <= kTableColumnRows; ++r)
            if (holds(g, f, r)) draw_board_card(g, l, f, r, card_foundation_x(g, l, f), l.pile_top);
}

void paint_card_status_texts(Game& g, const CardWindowLayout& l) {
    const int x = px(g, l), y = py(g, l), w = g.W31SX[l.window], h = g.W31SY[l.window];
    g.cv.set_font("sans8b");
    g.cv.text(x + w - kStatusFromRight, y + h - kStatusFromBottom, card_status_text(g));
    // card_win_run changes the game: its first call after a win adds the bonus and returns true,
    // and the 50th deals anew. Calling it more than once per paint would shorten the run.
    if (card_win_run(g, l.window)) g.cv.text(x + kWinTextX, y + h - kWinTextFromBottom, "YOU WIN!!");
}

// Whether cards are held is read once, before the labels are tried, and decides between take and
// drop below.
bool press_card_table(Game& g, const CardWindowLayout& l, CardTake take, CardDropTarget drop_target) {
    const bool held = holds(g, kHeldPile, 1);
    if (!held) {
        if (on_card_window_box(g, l, l.game_label)) press_menu_label(g, l.game_menu);
        else if (on_card_window_box(g, l, l.help_label)) press_menu_label(g, l.help_menu);
    }
    // Tested after the labels, so a menu or dialog already open by then keeps the same press from
    // also moving cards.
    if (g.JXPOPENMENU == 0 && g.W31WC[l.window] == 0) {
        if (!held) {
            take(g);
        } else {
            // A default CardSpot goes on to JXPSOLMOV as pile 0, row 0.
            const CardSpot to = drop_target(g);
            JXPSOLMOV(g, kHeldPile, 1, to.pile, to.row);
        }
        return false;
    }
    return g.W31WC[l.window] > 0;
}

// The kind is kept per window, but size and title are single values shared by all windows. The
// kind must be above 0, since press_card_table reads 0 as no dialog.
void open_card_dialog(Game& g, int w, int kind, int width, int height, const char* title) {
    g.W31WC[w] = kind;
    g.W31WCSX = width;
    g.W31WCSY = height;
    g.W31WCT = title;
}

}  // namespace rd
