// The card window's steps that the classic card tables (95's Solitaire and
// NT 4.0's card game) run alike on a layout of their own: where the columns,
// foundations and stock stand, drawing them, the status bar's texts, the menu
// labels, the order of a press, and the child dialog a menu command opens.
// The searches under the pointer differ between the tables and stay theirs.
#pragma once
#include "core/engines/card_table.h"
#include "platform/rect.h"

namespace rd {

struct Game;

// The board's piles as the tables show them.
inline constexpr int kFirstFoundationPile = 14, kLastFoundationPile = 17;
inline constexpr int kWastePile = 18, kHeldPile = 19;
inline constexpr int kTableColumns = 7, kTableColumnRows = 13;

// A table's layout, from the window's corner.
struct CardWindowLayout {
    int window;
    const char* card_set;          // frames: the marks below, then the backs by JXPSOLBCK
    int card_w, card_h;
    int column_x, column_step;     // column 1's left edge, and the step to the next
    int column_box_w;              // a column answers a press this wide
    int tableau_top;
    int down_step, fan_step;       // a face-down card's edge, face-up cards' fan
    int pile_top;                  // the stock's, waste's and foundations' top
    int stock_x;
    int no_pass_mark_y;            // the mark of a stock with no Vegas pass left
    int foundation_from_right;     // pile 14's left edge from the window's right edge
    int foundation_step;           // the others stand this much further left each
    bool backs_need_a_card;        // a face-down place shows its back only while it holds a card
    Rect game_label, help_label;   // the menu bar's labels, as drawn
    int game_menu, help_menu;
};

int card_column_x(const CardWindowLayout& l, int column);
int card_foundation_x(const Game& g, const CardWindowLayout& l, int pile);
// The top of row `row` of column c: the column's face-down edges, then the fan.
int card_top(const Game& g, const CardWindowLayout& l, int column, int row);
// Whether the pointer lies over column c's width.
bool on_card_column(const Game& g, const CardWindowLayout& l, int column);
// Whether the pointer, as drawn, lies on a box given from the window's corner.
bool on_card_window_box(const Game& g, const CardWindowLayout& l, const Rect& box);

// The board's card (pile, row) at x, y from the window's corner.
void draw_board_card(Game& g, const CardWindowLayout& l, int pile, int row, int x, int y);
// Frame `frame` of the table's card set at x, y from the window's corner.
void draw_card_set(Game& g, const CardWindowLayout& l, int frame, int x, int y);

// The foundations' place-holders, the stock, the columns (face-down backs,
// then face-up cards) and the foundations' cards.
void paint_foundation_marks(Game& g, const CardWindowLayout& l);
void paint_card_stock(Game& g, const CardWindowLayout& l);
void paint_card_columns(Game& g, const CardWindowLayout& l);
void paint_foundation_cards(Game& g, const CardWindowLayout& l);
// The status bar's score and time, and the win run's text, at the bar's places.
void paint_card_status_texts(Game& g, const CardWindowLayout& l);

// A left press on the table: the menu labels while no cards are held, then
// with no menu and no child dialog open a pick-up (take) or a drop of the
// held cards where drop_target says. True when a child dialog is shown and
// the press is its.
using CardTake = void (*)(Game& g);
using CardDropTarget = CardSpot (*)(const Game& g);
bool press_card_table(Game& g, const CardWindowLayout& l, CardTake take, CardDropTarget drop_target);

// Opens child dialog `kind` of card window w at the size given, with its title.
void open_card_dialog(Game& g, int w, int kind, int width, int height, const char* title);

}  // namespace rd
