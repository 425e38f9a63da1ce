// Where each window of an edition is shown the first time it opens: a table of
// rows, each giving windows first..last one rectangle, applied by one loop.
#pragma once
#include <span>

#include "platform/rect.h"

namespace rd {

struct Game;

struct GeometryRow {
    int first, last;  // the windows that share the rectangle
    Rect box;
};

// Puts window w on r (W31PX, W31PY, W31SX, W31SY).
void place_window(Game& g, int w, const Rect& r);

// Puts every window of the rows on its rectangle (W31PX, W31PY, W31SX, W31SY)
// with W31MZ `hidden`; windows without a row are left as they are.
void apply_default_geometry(Game& g, std::span<const GeometryRow> rows, int hidden);

}  // namespace rd
