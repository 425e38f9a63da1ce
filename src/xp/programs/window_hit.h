// Press tests against a control of one XP window, its box given from the
// window's own corner (W31PX, W31PY of that window, never another's). Boxes
// are as drawn, every edge excluded, tested with the pointer's tip, 7 px
// below the raw pointer.
#pragma once
#include "core/game.h"
#include "core/hit_test.h"
#include "platform/rect.h"

namespace rd {

inline bool on_window_box(const Game& g, int w, const Rect& box) {
    return hit_drawn(g, box.moved(g.W31PX[w], g.W31PY[w]));
}

// A box whose bottom edge lies one pixel higher for the tip: the rows of
// cards and the calculator's top row of keys.
inline constexpr Rect lifted_bottom(Rect box) { return {.x1 = box.x1, .y1 = box.y1, .x2 = box.x2, .y2 = box.y2 - 1}; }

// The pointer's x from window w's left edge.
inline int window_x(const Game& g, int w) { return g.global._posX - g.W31PX[w]; }

}  // namespace rd
