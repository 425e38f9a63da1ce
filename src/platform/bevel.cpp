#include "platform/bevel.h"

#include "platform/canvas.h"

namespace rd {

namespace {

void fill(Canvas& c, int colour, int x, int y, int w, int h) {
    if (colour == kNoColour) return;
    c.set_colour(colour);
    c.fill_box(x, y, w, h);
}

// One ring over x1..x2, y1..y2 (both included). The edges that own the mixed
// corners run the whole length, the others stop a pixel short of them; the
// left edge ends at left_end: a row above the bottom edge, or the box's last
// row when it is open. The owners are drawn first: in a ring one pixel thin,
// where the top and bottom share a row, the other edges show over them.
void ring(Canvas& c, const BevelRing& r, int x1, int y1, int x2, int y2, int left_end, const Bevel& b) {
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;
    const bool light_owns = b.corners == BevelCorners::TopLeft;
    const bool dark_owns = b.corners == BevelCorners::BottomRight;
    const auto light = [&] {
        fill(c, r.top_left, x1, y1, light_owns ? w : w - 1, 1);             // top
        fill(c, r.top_left, x1, y1, 1, light_owns ? h : left_end - y1 + 1);  // left
    };
    const auto dark = [&] {
        if (!b.open_bottom) fill(c, r.bottom_right, dark_owns ? x1 : x1 + 1, y2, dark_owns ? w : w - 1, 1);  // bottom
        fill(c, r.bottom_right, x2, dark_owns ? y1 : y1 + 1, 1, dark_owns ? h : h - 1);  // right
    };
    if (light_owns) {
        light();
        dark();
    } else {
        dark();
        light();
    }
}

}  // namespace

void draw_bevel(Canvas& c, const Rect& box, const Bevel& b) { c.bevel(box, b); }

void fill_bevel(Canvas& c, const Rect& box, const Bevel& b) {
    if (box.empty()) return;
    const int kept = c.colour();
    fill(c, b.face, box.x1, box.y1, box.w(), box.h());
    for (int i = 0; i < static_cast<int>(b.rings.size()); ++i) {
        const int x1 = box.x1 + i, y1 = box.y1 + i, x2 = box.x2 - 1 - i, y2 = box.y2 - 1 - i;
        if (x2 < x1 || y2 < y1) break;
        ring(c, b.rings[static_cast<size_t>(i)], x1, y1, x2, y2, b.open_bottom ? box.y2 - 1 : y2 - 1, b);
    }
    c.set_colour(kept);
}

}  // namespace rd
