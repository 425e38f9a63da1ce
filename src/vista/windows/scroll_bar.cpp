/*
 * Draws the track and arrows of a scroll bar, measured from the window's right edge and foot so
 * that it follows the window's size. The faces go over the track and the arrows over the faces.
 */
#include "vista/windows/scroll_bar.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "vista/look/widgets.h"

namespace rd {

namespace {

constexpr int kBarW = 11, kArrowH = 10;

}  // namespace

void draw_scroll_track_vista(Game& g, int top, int foot_gap, int track_gap) {
    Canvas& c = g.cv;
    const int w = g.window;
    const int px = g.W31PX[w], py = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    // With a height of 300, a top of 50 and a gap of 4, the track is 246 px high and ends at 296;
    // the lower button, from 285, ends 1 px above that.
    c.sprite_stretched("JVIwindow_color1", 0, px + sx - 15, py + top, kBarW, sy - track_gap - top);
    if (hit_drawn(g, px + sx - 16, py + top - 3, px + sx - 4, py + sy - foot_gap)) {
        JVISCRL(g, px + sx - 16, py + top - 1, kScrollArrowFace, kBarW, kArrowH);
        JVISCRL(g, px + sx - 16, py + sy - track_gap - 11, kScrollArrowFace, kBarW, kArrowH);
    }
    c.sprite("JVIwindow_scroll1", 1, px + sx - 13, py + top + 1);
    c.sprite("JVIwindow_scroll1", 0, px + sx - 13, py + sy - track_gap - 7);
}

}  // namespace rd
