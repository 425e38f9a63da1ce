/*
 * Fits the game's screen into the window and maps window positions back onto it; both directions
 * share one Viewport, so they agree on where the bars lie.
 */
#include "app/viewport.h"

#include <algorithm>
#include <cmath>

namespace rd {

Viewport fit_viewport(int out_w, int out_h, int logical_w, int logical_h) {
    if (out_w <= 0 || out_h <= 0 || logical_w <= 0 || logical_h <= 0) return {};
    // Whole-number division gives the scale: a 1000 x 700 window with a 640 x 480 screen gives 1,
    // placed at 180, 110.
    const int whole = std::min(out_w / logical_w, out_h / logical_h);
    int w = 0, h = 0;
    if (whole >= 1) {
        w = logical_w * whole;
        h = logical_h * whole;
    } else {  // smaller than the game: shrink, keeping the shape
        const double s = std::min(static_cast<double>(out_w) / logical_w, static_cast<double>(out_h) / logical_h);
        w = std::max(1, static_cast<int>(logical_w * s));
        h = std::max(1, static_cast<int>(logical_h * s));
    }
    return {.x = (out_w - w) / 2, .y = (out_h - h) / 2, .w = w, .h = h};
}

LogicalPoint to_logical(const Viewport& vp, int logical_w, int logical_h, double out_x, double out_y) {
    if (vp.w <= 0 || vp.h <= 0 || logical_w <= 0 || logical_h <= 0) return {};
    // Floor, not a cast: half a pixel left of the picture must give -1, not 0.
    const int x = static_cast<int>(std::floor((out_x - vp.x) * logical_w / vp.w));
    const int y = static_cast<int>(std::floor((out_y - vp.y) * logical_h / vp.h));
    LogicalPoint p;
    p.inside = x >= 0 && y >= 0 && x < logical_w && y < logical_h;
    p.x = std::clamp(x, 0, logical_w - 1);
    p.y = std::clamp(y, 0, logical_h - 1);
    return p;
}

}  // namespace rd
