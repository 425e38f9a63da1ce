/*
 * Anchors each box at the window's left edge plus its width, so cells follow a resized window.
 */
#include "server/caption_cells.h"

#include "core/game.h"

namespace rd {

Rect cell_box(const Game& g, const CaptionCell& c, int w) { return c.box.moved(g.W31PX[w] + g.W31SX[w], g.W31PY[w]); }

bool pointer_in_cell(const Game& g, const CaptionCell& c, int w) { return hit_drawn(g, cell_box(g, c, w), kServerDrop); }

}  // namespace rd
