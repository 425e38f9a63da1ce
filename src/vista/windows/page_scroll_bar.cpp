#include "vista/windows/page_scroll_bar.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "vista/look/widgets.h"
#include "vista/shell/window_boxes.h"

namespace rd {

namespace {

// The track runs from the client's top to its bottom edge; each arrow's
// button stands 2 px into its box, 11 x 10, its glyph inside it.
constexpr int kTrackTop = 50, kTrackInset = 4, kTrackW = 11;
constexpr int kButtonDy = 2, kButtonW = 11, kButtonH = 10;
constexpr int kGlyphDx = 3, kUpGlyphDy = 4, kDownGlyphDy = 6;
constexpr int kUpGlyph = 1, kDownGlyph = 0;

}  // namespace

void draw_page_scroll_bar(Game& g, const Rect& up, const Rect& down, int thumb_y, int thumb_h) {
    Canvas& c = g.cv;
    const int w = g.window;
    const int py = g.W31PY[w];
    const Rect u = window_box(g, w, up), d = window_box(g, w, down);
    c.sprite_stretched("JVIwindow_color1", 0, u.x1 + 1, py + kTrackTop, kTrackW, g.W31SY[w] - kTrackTop - kTrackInset);
    if (hit_drawn(g, Rect{u.x1, u.y1, u.x2, d.y2})) {
        JVISCRL(g, u.x1, u.y1 + kButtonDy, kScrollArrowFace, kButtonW, kButtonH);
        JVISCRL(g, d.x1, d.y1 + kButtonDy, kScrollArrowFace, kButtonW, kButtonH);
    }
    c.sprite("JVIwindow_scroll1", kUpGlyph, u.x1 + kGlyphDx, u.y1 + kUpGlyphDy);
    c.sprite("JVIwindow_scroll1", kDownGlyph, d.x1 + kGlyphDx, d.y1 + kDownGlyphDy);
    JVISCRL(g, u.x1, py + thumb_y, kScrollVerticalThumb, kButtonW, thumb_h);
}

}  // namespace rd
