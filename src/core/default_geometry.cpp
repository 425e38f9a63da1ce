/*
 * Applies rows in order with both ends of first..last included, so a window covered by two rows
 * keeps the later rectangle.
 */
#include "core/default_geometry.h"

#include "core/game.h"

namespace rd {

void place_window(Game& g, int w, const Rect& r) {
    g.W31PX[w] = r.x1;
    g.W31PY[w] = r.y1;
    g.W31SX[w] = r.w();
    g.W31SY[w] = r.h();
}

void apply_default_geometry(Game& g, std::span<const GeometryRow> rows, int hidden) {
    for (const GeometryRow& r : rows) {
        for (int w = r.first; w <= r.last; ++w) {
            place_window(g, w, r.box);
            g.W31MZ[w] = hidden;
        }
    }
}

}  // namespace rd
