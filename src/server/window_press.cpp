#include "server/window_press.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "core/window_press.h"
#include "server/caption_cells.h"
#include "server/desktop_click.h"

namespace rd {

namespace {

bool on_window(const Game& g, int w) {
    return g.W31MZ[w] == 0 && hit_drawn(g, Rect::sized(g.W31PX[w], g.W31PY[w], g.W31SX[w], g.W31SY[w]), kServerDrop);
}

// The title bar from the window's left edge to the minimise cell.
bool on_drag_strip(const Game& g, int w) {
    const Rect cell = cell_box(g, kMinimiseCell, w);
    return hit_drawn(g, {g.W31PX[w], cell.y1, cell.x1, cell.y2}, kServerDrop);
}

}  // namespace

void server_window_press(Game& g) {
    activate_or_drag(g, on_window, on_drag_strip);
    J19GLOBALCLK(g);
}

}  // namespace rd
