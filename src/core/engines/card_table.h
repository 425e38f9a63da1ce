// Where the stock and the waste lie on every edition's card table, from the
// window's corner, as drawn: a press lies strictly inside. The waste's
// playable card has its own box by how many of its three places are shown
// in draw three (the lowest row lies on top); draw one shows its one card
// in the last place.
#pragma once
#include "platform/rect.h"

namespace rd::card_table {

// clang-format off
constexpr Rect kStock       = {.x1 = 12, .y1 = 44, .x2 = 65,  .y2 = 118};
constexpr Rect kWasteFirst  = {.x1 = 72, .y1 = 44, .x2 = 146, .y2 = 118};
constexpr Rect kWasteSecond = {.x1 = 72, .y1 = 43, .x2 = 145, .y2 = 116};
constexpr Rect kWasteLast   = {.x1 = 72, .y1 = 42, .x2 = 146, .y2 = 114};
// clang-format on

}  // namespace rd::card_table
