/*
 * Turns a box written from a window's corner or far edges into screen coordinates and tests the
 * press against it.
 */
#include "vista/shell/window_boxes.h"

#include "core/game.h"
#include "core/hit_test.h"

namespace rd {

namespace {

// In a window 480 wide, kSX - 16 is above 50000 and becomes 480 - 16 = 464; a plain 13 stays 13.
constexpr int side(int v, int edge, int size) { return v > edge / 2 ? size + (v - edge) : v; }

}  // namespace

Rect window_box(const Game& g, int w, const Rect& box) {
    const int sx = g.W31SX[w], sy = g.W31SY[w];
    const Rect r = {side(box.x1, kSX, sx), side(box.y1, kSY, sy), side(box.x2, kSX, sx), side(box.y2, kSY, sy)};
    return r.moved(g.W31PX[w], g.W31PY[w]);
}

bool on_window_box(const Game& g, int w, const Rect& box) { return on_window_box(g, w, box, 0); }

bool on_window_box(const Game& g, int w, const Rect& box, int dy) {
    return hit_drawn(g, window_box(g, w, box).moved(0, dy));
}

}  // namespace rd
