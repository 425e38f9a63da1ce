#include "core/hit_test.h"

#include "core/game.h"

namespace rd {

bool hit_drawn(const Game& g, int x1, int y1, int x2, int y2, int drop) {
    const int px = g.global._posX, py = g.global._posY + drop;
    return x1 < px && px < x2 && y1 < py && py < y2;
}

bool hit_drawn_box(const Game& g, int x, int y, int w, int h, int drop) {
    return hit_drawn(g, x, y, x + w, y + h, drop);
}

bool hit_raw(const Game& g, int x1, int y1, int x2, int y2) { return hit_drawn(g, x1, y1, x2, y2, 0); }

bool hit_drawn(const Game& g, const Rect& box, int drop) { return hit_drawn(g, box.x1, box.y1, box.x2, box.y2, drop); }

bool hit_raw(const Game& g, const Rect& box) { return hit_drawn(g, box, 0); }

}  // namespace rd
