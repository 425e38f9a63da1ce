#include "core/hit_test.h"

#include "core/game.h"

namespace rd {

bool hit_drawn(const Game& g, int x1, int y1, int x2, int y2, int drop) {
    const Rect box{x1, y1, x2, y2};
    const bool hit = box.holds_strictly(g.global._posX.peek(), g.global._posY.peek() + drop);
    // The painters' tests of the pointer are noted by their boxes: a frame
    // where each gives the same answer paints the same.
    if (PaintReads* log = PaintReads::active()) log->read_pointer_in(box, drop, hit);
    return hit;
}

bool hit_drawn_box(const Game& g, int x, int y, int w, int h, int drop) {
    return hit_drawn(g, x, y, x + w, y + h, drop);
}

bool hit_raw(const Game& g, int x1, int y1, int x2, int y2) { return hit_drawn(g, x1, y1, x2, y2, 0); }

bool hit_drawn(const Game& g, const Rect& box, int drop) { return hit_drawn(g, box.x1, box.y1, box.x2, box.y2, drop); }

bool hit_raw(const Game& g, const Rect& box) { return hit_drawn(g, box, 0); }

}  // namespace rd
