// Where the logical screen lies in the window: as large as fits, a whole
// multiple of the logical size whenever at least 1x fits, centred, with bars.
#pragma once

namespace rd {

struct Viewport {
    int x = 0, y = 0, w = 0, h = 0;  // in output pixels
};

Viewport fit_viewport(int out_w, int out_h, int logical_w, int logical_h);

struct LogicalPoint {
    int x = 0, y = 0;
    bool inside = false;  // false over the bars; x, y are then clamped to the edge
};

// Output pixel (fractions allowed) -> logical pixel of a logical_w x logical_h screen.
LogicalPoint to_logical(const Viewport& vp, int logical_w, int logical_h, double out_x, double out_y);

}  // namespace rd
