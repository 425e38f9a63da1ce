#include "assets/pixel_art.h"

#include <cmath>

namespace rd::art {

namespace {

// One edge pair of a bevel: the top and left lines in one colour, the bottom
// and right lines in another, inset by `inset` pixels from the box.
void edges(Canvas& c, int x, int y, int w, int h, int inset, int top_left, int bottom_right) {
    const int x1 = x + inset, y1 = y + inset;
    const int x2 = x + w - 1 - inset, y2 = y + h - 1 - inset;
    // As in the 95 look, the bottom and right lines run the whole length, so the
    // dark colour owns the top right and bottom left corners.
    box(c, x1, y2, x2 - x1 + 1, 1, bottom_right);
    box(c, x2, y1, 1, y2 - y1 + 1, bottom_right);
    box(c, x1, y1, x2 - x1, 1, top_left);
    box(c, x1, y1, 1, y2 - y1, top_left);
}

}  // namespace

void box(Canvas& c, int x, int y, int w, int h, int colour) {
    c.set_colour(colour);
    c.fill_box(x, y, w, h);
}

void outlined(Canvas& c, int x, int y, int w, int h, int fill) {
    box(c, x, y, w, h, kBlack);
    box(c, x + 1, y + 1, w - 2, h - 2, fill);
}

void dotted_line(Canvas& c, int x1, int y1, int x2, int y2, int colour) {
    c.set_colour(colour);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if ((x + y) % 2 == 0) c.pixel(x, y);
}

void disc(Canvas& c, double cx, double cy, double r, int colour) {
    c.set_colour(colour);
    const int y1 = static_cast<int>(std::floor(cy - r)), y2 = static_cast<int>(std::ceil(cy + r));
    const int x1 = static_cast<int>(std::floor(cx - r)), x2 = static_cast<int>(std::ceil(cx + r));
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= r * r) c.pixel(x, y);
        }
}

void picture(Canvas& c, int x, int y, Rows rows, std::span<const Ink> inks) {
    int row_y = y;
    for (std::string_view row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            for (const Ink& ink : inks) {
                if (ink.letter != row[i]) continue;
                c.set_colour(ink.colour);
                c.pixel(x + static_cast<int>(i), row_y);
                break;
            }
        }
        ++row_y;
    }
}

void glyph(Canvas& c, int x, int y, Rows rows, int colour) {
    c.set_colour(colour);
    int row_y = y;
    for (std::string_view row : rows) {
        for (size_t i = 0; i < row.size(); ++i)
            if (row[i] != '.') c.pixel(x + static_cast<int>(i), row_y);
        ++row_y;
    }
}

void embossed_glyph(Canvas& c, int x, int y, Rows rows) {
    glyph(c, x + 1, y + 1, rows, kWhite);
    glyph(c, x, y, rows, kShadow);
}

void raised_box(Canvas& c, int x, int y, int w, int h) {
    box(c, x, y, w, h, kFace);
    edges(c, x, y, w, h, 0, kWhite, kBlack);        // outer light, dark edge
    edges(c, x, y, w, h, 1, kInnerLight, kShadow);  // inner light, shadow
}

void pressed_box(Canvas& c, int x, int y, int w, int h) {
    box(c, x, y, w, h, kFace);
    edges(c, x, y, w, h, 0, kBlack, kWhite);        // dark edge, outer light
    edges(c, x, y, w, h, 1, kShadow, kInnerLight);  // shadow, inner light
}

void sunken_box(Canvas& c, int x, int y, int w, int h, int inside) {
    box(c, x, y, w, h, inside);
    edges(c, x, y, w, h, 0, kShadow, kWhite);  // shadow, outer light
    edges(c, x, y, w, h, 1, kBlack, kFace);    // dark edge, face
}

}  // namespace rd::art
