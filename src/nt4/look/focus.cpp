#include "nt4/look/focus.h"

#include "core/game.h"
#include "nt4/look/look_nt4.h"

namespace rd {

void focus_pattern(Canvas& c, const Rect& r) {
    const int w = r.w(), h = r.h();
    c.set_colour(look_nt4::kBlack);
    // The rows stop 6 pixels and the columns 7 short of the far edges, clear of the bevel.
    for (int i = 1; i < w - 6; i += 2) {
        c.pixel(r.x1 + 2 + i, r.y1 + 2);
        c.pixel(r.x1 + 2 + i, r.y1 + h - 5);
    }
    for (int j = 1; j < h - 7; j += 2) {
        c.pixel(r.x1 + 2, r.y1 + 2 + j);
        c.pixel(r.x1 + w - 5, r.y1 + 2 + j);
    }
}

void JNT4DOT(Game& g, int x, int y, int w, int h) {
    Canvas& c = g.cv;
    c.set_colour(look_nt4::kBlack);
    for (int i = 1; i < w; i += 2) {
        c.pixel(x + i, y);
        c.pixel(x + i, y + h);
    }
    for (int j = 1; j < h; j += 2) {
        c.pixel(x, y + j);
        c.pixel(x + w, y + j);
    }
    c.set_font(look_nt4::kDesktopLook.body_font);
}

}  // namespace rd
