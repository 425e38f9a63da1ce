#include "assets/clock/clock_hands.h"

#include <cmath>
#include <numbers>

namespace rd::clock_art {

namespace {

// Inside the diamond of `h` pointing up from (px, py).
bool in_hand(const HandShape& h, double px, double py, double x, double y) {
    const double along = py - y, across = std::fabs(x - px);
    if (along < -h.tail || along > h.tip) return false;
    const double room = along < h.widest ? h.half_width * (along + h.tail) / (h.widest + h.tail)
                                         : h.half_width * (h.tip - along) / (h.tip - h.widest);
    return across <= room;
}

}  // namespace

void fill_hand(Canvas& c, const HandShape& h, double px, double py, int w, int hh, int colour, int outline) {
    for (int y = 0; y < hh; ++y) {
        for (int x = 0; x < w; ++x) {
            const double cx = x + 0.5, cy = y + 0.5;
            if (!in_hand(h, px, py, cx, cy)) continue;
            const bool edge = !in_hand(h, px, py, cx - 1, cy) || !in_hand(h, px, py, cx + 1, cy) ||
                              !in_hand(h, px, py, cx, cy - 1) || !in_hand(h, px, py, cx, cy + 1);
            c.set_colour(edge ? outline : colour);
            c.pixel(x, y);
        }
    }
}

void face_marks(Canvas& c, double cx, double cy, double radius, int square) {
    for (int m = 0; m < 60; ++m) {
        const double a = m * std::numbers::pi / 30;
        const int x = static_cast<int>(std::lround(cx + radius * std::sin(a)));
        const int y = static_cast<int>(std::lround(cy - radius * std::cos(a)));
        if (m % 5 == 0) {
            art::box(c, x - square / 2, y - square / 2, square, square, kTeal);
            art::box(c, x - square / 2, y - square / 2, square, 1, art::kWhite);
            art::box(c, x - square / 2, y - square / 2, 1, square, art::kWhite);
            art::box(c, x - square / 2, y + square - 1 - square / 2, square, 1, kDarkTeal);
            art::box(c, x + square - 1 - square / 2, y - square / 2, 1, square, kDarkTeal);
        } else {
            art::box(c, x, y, 1, 1, kDarkTeal);
        }
    }
}

}  // namespace rd::clock_art
