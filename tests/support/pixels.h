// Small helpers for checking drawn pixels in tests.
#pragma once
#include <algorithm>
#include <climits>

#include "platform/bitmap.h"

namespace rd::test {

// The game colour number at x, y (alpha ignored).
inline int colour_at(const Bitmap& b, int x, int y) { return bgr_from_argb(b.at(x, y)); }

// The smallest box holding every pixel that differs from the background colour.
struct PixelBox {
    int x1 = INT_MAX, y1 = INT_MAX, x2 = INT_MIN, y2 = INT_MIN;
    bool empty() const { return x1 > x2; }
};

inline PixelBox box_of_pixels_unlike(const Bitmap& b, int background) {
    PixelBox box;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (colour_at(b, x, y) != background) {
                box.x1 = std::min(box.x1, x), box.y1 = std::min(box.y1, y);
                box.x2 = std::max(box.x2, x), box.y2 = std::max(box.y2, y);
            }
    return box;
}

// How many pixels have the given colour.
inline int count_colour(const Bitmap& b, int colour) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += colour_at(b, x, y) == colour;
    return n;
}

// How many pixels inside x1..x2, y1..y2 (both included) have the given colour.
inline int count_colour_in(const Bitmap& b, int colour, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = std::max(y1, 0); y <= std::min(y2, b.height() - 1); ++y)
        for (int x = std::max(x1, 0); x <= std::min(x2, b.width() - 1); ++x) n += colour_at(b, x, y) == colour;
    return n;
}

// Whether two bitmaps are the same size with the same pixels.
inline bool same_pixels(const Bitmap& a, const Bitmap& b) {
    const size_t n = static_cast<size_t>(a.width()) * static_cast<size_t>(a.height());
    return a.width() == b.width() && a.height() == b.height() && std::equal(a.data(), a.data() + n, b.data());
}

// The smallest box holding every pixel where two bitmaps of one size differ.
inline PixelBox box_of_differences(const Bitmap& a, const Bitmap& b) {
    PixelBox box;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.at(x, y) != b.at(x, y)) {
                box.x1 = std::min(box.x1, x), box.y1 = std::min(box.y1, y);
                box.x2 = std::max(box.x2, x), box.y2 = std::max(box.y2, y);
            }
    return box;
}

}  // namespace rd::test
