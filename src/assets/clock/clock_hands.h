// How the analog clocks are drawn: hands as diamonds pointing up from their
// pivot, and the marks round a face. NT 4.0's Clock and the maximised clock
// that 3.1 shows as well are both drawn with them.
#pragma once
#include "assets/pixel_art.h"

namespace rd::clock_art {

inline constexpr int kTeal = make_colour(0, 130, 132);
inline constexpr int kDarkTeal = make_colour(0, 64, 64);

// A hand as a convex outline from its pivot: the tail behind the pivot, the
// widest point and the tip, as distances along the hand and half widths.
struct HandShape {
    double tail, widest, half_width, tip;
};

// The hand pointing up from the pivot (px, py), over the canvas's w by h
// pixels: colour inside, outline on its edge pixels.
void fill_hand(Canvas& c, const HandShape& h, double px, double py, int w, int hh, int colour, int outline);

// The marks round a face: a raised teal square square pixels wide at each
// hour, a dark teal dot at each minute between.
void face_marks(Canvas& c, double cx, double cy, double radius, int square);

}  // namespace rd::clock_art
