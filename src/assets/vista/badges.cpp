/*
 * Paints a badge row by row, each row a one-pixel box inset at the corners, then puts the glyph on
 * top.
 */
#include "assets/vista/badges.h"

#include <algorithm>
#include <cmath>

namespace rd::art {

// A rounded glossy badge filling w x h with its glyph enlarged in the middle.
void badge(Canvas& c, int w, int h, const Badge& b) {
    const int r = std::min(w, h) / 5;
    for (int y = 0; y < h; ++y) {
        // Circle arc: rows 0 and h - 1 are both inset by the full r.
        const int inset = y < r ? r - static_cast<int>(std::sqrt(r * r - (r - y) * (r - y)))
                        : y >= h - r ? r - static_cast<int>(std::sqrt(r * r - (y - (h - 1 - r)) * (y - (h - 1 - r))))
                                     : 0;
        // For h = 48 the upper half takes steps 8 to 31 of 32, so its top row is already tinted.
        const int colour = y < h / 2 ? blend(255, 255, 255, b.r, b.g, b.b, y + h / 6, h / 2 + h / 6)
                                     : blend(b.r, b.g, b.b, b.r / 2, b.g / 2, b.b / 2, y - h / 2, h);
        box(c, inset, y, w - 2 * inset, 1, colour);
    }
    const int scale = std::max(1, std::min(w, h) / 14);
    // Centres nine glyph cells, then moves one down because the glyphs' bottom rows are empty.
    const int gx = (w - 9 * scale) / 2, gy = (h - 9 * scale) / 2 + scale;
    scaled_glyph(c, gx, gy, b.glyph, scale, make_colour(255, 255, 255));
}

}  // namespace rd::art
