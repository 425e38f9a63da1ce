// What every edition's card window reads the same way off the board, whatever
// its layout: where the stock and the waste lie, the top row of a pile, how
// thick the stock looks, which waste card a press takes and the held cards
// drawn under the pointer.
#pragma once
#include <array>

#include "platform/rect.h"

namespace rd {

struct Game;

// Where the stock and the waste lie on every edition's card table, from the
// window's corner, as drawn: a press lies strictly inside. The waste's
// playable card has its own box by how many of its three places are shown
// in draw three (the lowest row lies on top); draw one shows its one card
// in the last place.
namespace card_table {
// clang-format off
constexpr Rect kStock       = {.x1 = 12, .y1 = 44, .x2 = 65,  .y2 = 118};
constexpr Rect kWasteFirst  = {.x1 = 72, .y1 = 44, .x2 = 146, .y2 = 118};
constexpr Rect kWasteSecond = {.x1 = 72, .y1 = 43, .x2 = 145, .y2 = 116};
constexpr Rect kWasteLast   = {.x1 = 72, .y1 = 42, .x2 = 146, .y2 = 114};
// clang-format on
}  // namespace card_table

struct CardSpot {
    int pile = 0, row = 0;
    bool found() const { return pile != 0; }
};

// Whether (pile, row) holds a card (rows outside the board hold none).
bool card_at(const Game& g, int pile, int row);
// The highest of rows 1..13 of a pile that holds a card, 0 for none.
int card_top_row(const Game& g, int pile);

// The stock: the mark of an empty stock that can be turned again, and the
// three backs that make it look one, two or three cards thick as the pass
// goes on. With no Vegas pass left only the no-pass mark shows.
struct StockLook {
    bool no_passes = false;
    bool empty_mark = false;
    std::array<bool, 3> backs{};
};
StockLook stock_look(const Game& g);

// The waste card a press takes: the playable card of the fan, by whether the
// pointer is on the box that fits one, two or three cards shown.
CardSpot waste_pick(const Game& g, const std::array<bool, 3>& on_boxes);

// The held cards under the pointer's tip, which rests near the top of the
// card picked so its corner stays in view; fanned `fan` px apart, or only
// their outline with outline dragging.
void paint_held_cards(Game& g, int card_w, int card_h, int fan);

}  // namespace rd
