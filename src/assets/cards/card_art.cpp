/*
 * Draws card pictures as geometry on a grid of colours. The shape methods all write through set(),
 * which clips, so callers may draw past the edges. Pips test each pixel's centre against a formula
 * in a box scaled to -1..1, so one formula serves every size. A finished sheet goes to the canvas
 * last, and pixels still at -1 are skipped.
 */
#include "assets/cards/card_art.h"

#include <cmath>
#include <cstdlib>

namespace rd::cards {

void Sheet::set(int x, int y, int colour) {
    // Colour -1 is stored like any other, so drawing with it clears pixels again.
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[static_cast<size_t>(y * w_ + x)] = colour;
}

int Sheet::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return -1;
    return px_[static_cast<size_t>(y * w_ + x)];
}

void Sheet::box(int x, int y, int w, int h, int colour) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) set(i, j, colour);
}

void Sheet::line(int x1, int y1, int x2, int y2, int colour) {
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    for (int err = dx + dy;;) {
        set(x1, y1, colour);
        if (x1 == x2 && y1 == y2) break;
        // Taken once so both tests see the same error; a step may then move in x and y together.
        // From (0,0) to (4,2) this visits (1,1), (2,1), (3,2), (4,2).
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
}

void Sheet::ellipse(double cx, double cy, double rx, double ry, int colour) {
    for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y) {
        for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            if (u * u + v * v <= 1.0) set(x, y, colour);
        }
    }
}

// On a 53 x 74 sheet (2,3) lands on (50,70). Clear pixels are not copied, so what lies there
// stays.
void Sheet::turn_copy(int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (const int c = at(i, j); c >= 0) set(w_ - 1 - i, h_ - 1 - j, c);
}

void Sheet::stretch_inside(const Sheet& design) {
    for (int y = 1; y < h_ - 1; ++y) {
        for (int x = 1; x < w_ - 1; ++x) {
            // Maps the first inside column to the first and the last to the last: from 53 to 71
            // wide, x = 69 reads 1 + 68 * 51 / 69 = 51.
            const int dx = 1 + (x - 1) * (design.w() - 2) / (w_ - 2);
            const int dy = 1 + (y - 1) * (design.h() - 2) / (h_ - 2);
            if (const int c = design.at(dx, dy); c >= 0) set(x, y, c);
        }
    }
}

void Sheet::paint(Canvas& c) const {
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            if (const int colour = at(x, y); colour >= 0) {
                c.set_colour(colour);
                c.pixel(x, y);
            }
        }
    }
}

namespace {

bool in_circle(double u, double v, double cu, double cv, double r) {
    return (u - cu) * (u - cu) + (v - cv) * (v - cv) <= r * r;
}

// The shapes in a box running from -1 to 1 each way, v growing downward.
bool in_heart(double u, double v) {
    if (in_circle(u, v, -0.48, -0.42, 0.52) || in_circle(u, v, 0.48, -0.42, 0.52)) return true;
    // The half-width tapers from 1 at v = -0.42 to 0 at the point, v = 1.
    return v >= -0.42 && std::fabs(u) <= (1.0 - v) / 1.42;
}

bool in_stem(double u, double v) { return v >= 0.25 && v <= 1.0 && std::fabs(u) <= 0.1 + (v - 0.25) * 0.45; }

bool in_spade(double u, double v) {
    if (in_circle(u, v, -0.47, 0.18, 0.47) || in_circle(u, v, 0.47, 0.18, 0.47)) return true;
    if (v <= 0.18 && std::fabs(u) <= (v + 1.0) / 1.18 * 0.94) return true;
    return in_stem(u, v);
}

bool in_club(double u, double v) {
    if (in_circle(u, v, 0, -0.5, 0.42) || in_circle(u, v, -0.5, 0.1, 0.42) || in_circle(u, v, 0.5, 0.1, 0.42))
        return true;
    // The small middle circle fills the gap between the three lobes.
    return in_circle(u, v, 0, 0, 0.3) || in_stem(u, v);
}

bool in_diamond(double u, double v) { return std::fabs(u) / 0.8 + std::fabs(v) <= 1.0; }

bool in_suit(int suit, double u, double v) {
    switch (suit) {
        case Clubs: return in_club(u, v);
        case Spades: return in_spade(u, v);
        case Hearts: return in_heart(u, v);
        default: return in_diamond(u, v);
    }
}

}  // namespace

void pip(Sheet& s, int suit, double cx, double cy, double w, double h, bool upside_down) {
    const int colour = suit_colour(suit);
    for (int y = static_cast<int>(std::floor(cy - h / 2)); y <= static_cast<int>(std::ceil(cy + h / 2)); ++y) {
        for (int x = static_cast<int>(std::floor(cx - w / 2)); x <= static_cast<int>(std::ceil(cx + w / 2)); ++x) {
            const double u = (x + 0.5 - cx) / (w / 2);
            double v = (y + 0.5 - cy) / (h / 2);
            // Only the shape test is mirrored; the pixels covered stay the same.
            if (upside_down) v = -v;
            if (std::fabs(u) <= 1 && std::fabs(v) <= 1 && in_suit(suit, u, v)) s.set(x, y, colour);
        }
    }
}

void card_outline(Sheet& s, int colour) {
    const int w = s.w(), h = s.h();
    // Each edge stops two pixels short, leaving the corners clear; the diagonal pixel at (1, 1)
    // and its like joins them.
    s.line(2, 0, w - 3, 0, colour);          // top
    s.line(2, h - 1, w - 3, h - 1, colour);  // bottom
    s.line(0, 2, 0, h - 3, colour);          // left
    s.line(w - 1, 2, w - 1, h - 3, colour);  // right
    for (int x : {1, w - 2})                 // the rounded corners
        for (int y : {1, h - 2}) s.set(x, y, colour);
}

void blank_card(Sheet& s) {
    // The paper also covers those four corner pixels, so the outline must follow.
    s.box(1, 1, s.w() - 2, s.h() - 2, kPaper);
    card_outline(s, kBlackInk);
}

}  // namespace rd::cards
