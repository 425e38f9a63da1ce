// Where a press lands in a Vista window: every box of the window handlers is
// written as drawn, from the window's top left corner, and answers the
// pointer 7 px higher, strictly inside. A box side written from kSX or kSY
// lies that far from the window's right or bottom edge (kSX - 16 is 16 px
// left of the right edge), so one table holds a window's boxes at any size.
#pragma once
#include "platform/rect.h"

namespace rd {

struct Game;

inline constexpr int kSX = 100000, kSY = 100000;

// The box of window w on the screen, as drawn.
Rect window_box(const Game& g, int w, const Rect& box);
// Whether the press lies in that box (the pointer 7 px higher).
bool on_window_box(const Game& g, int w, const Rect& box);
// The same box moved dy down before the test (a scrolled list: dy negative).
bool on_window_box(const Game& g, int w, const Rect& box, int dy);

}  // namespace rd
