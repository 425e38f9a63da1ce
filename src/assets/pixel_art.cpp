/*
 * Gives the sprite painters their basic shapes, nearly all of them built from filled boxes and
 * single pixels on the Canvas. The canvas keeps one current colour, which most of these functions
 * set and leave changed, so a caller must set its own again before drawing directly. Later drawing
 * covers earlier, and outlines, embossing and selected labels depend on that order.
 */
#include "assets/pixel_art.h"

#include <cmath>

#include "look/bevels.h"

namespace rd::art {

// Step k of `of`, in whole numbers: 0 gives the first colour and k == of exactly the second, while
// 0 to 255 at step 1 of 2 gives 127. An `of` of 0 counts as 1 to avoid dividing by zero.
int blend(int r1, int g1, int b1, int r2, int g2, int b2, int k, int of) {
    const auto mix = [&](int from, int to) { return from + (to - from) * k / (of > 0 ? of : 1); };
    return make_colour(mix(r1, r2), mix(g1, g2), mix(b1, b2));
}

void box(Canvas& c, int x, int y, int w, int h, int colour) {
    c.set_colour(colour);
    c.fill_box(x, y, w, h);
}

void vertical_gradient(Canvas& c, int y, int w, int h, int r1, int g1, int b1, int r2, int g2, int b2) {
    // Dividing by h - 1 makes the last row reach the second colour; a single row gets the first.
    for (int k = 0; k < h; ++k) box(c, 0, y + k, w, 1, blend(r1, g1, b1, r2, g2, b2, k, h - 1));
}

void outlined(Canvas& c, int x, int y, int w, int h, int fill) {
    box(c, x, y, w, h, kBlack);
    box(c, x + 1, y + 1, w - 2, h - 2, fill);
}

// Both ends are included, and reversed ends draw nothing. The dots follow canvas coordinates, so
// lines that meet keep one pattern.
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
            // Tests the pixel's centre: with cx 15.5 and r 12, the middle row runs from x 3 to 27.
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= r * r) c.pixel(x, y);
        }
}

void branch_box(Canvas& c, int x, int y, bool open) {
    box(c, x, y, 9, 9, kShadow);
    box(c, x + 1, y + 1, 7, 7, kWhite);
    box(c, x + 2, y + 4, 5, 1, kBlack);
    if (!open) box(c, x + 4, y + 2, 1, 5, kBlack);
}

void list_label(Canvas& c, int x, int y, std::string_view text, bool selected) {
    if (selected) {
        // The box changes the current colour, so white must be set after it.
        box(c, x - 2, y - 1, c.text_width(text) + 3, 12, kSelectionBlue);
        c.set_colour(kWhite);
    } else {
        c.set_colour(kBlack);
    }
    c.text(x, y, text);
}

void picture(Canvas& c, int x, int y, Rows rows, std::span<const Ink> inks) {
    int row_y = y;
    for (std::string_view row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            for (const Ink& ink : inks) {
                // The first matching ink wins; a letter without one leaves its pixel untouched.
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

void scaled_glyph(Canvas& c, int x, int y, Rows rows, int scale, int colour) {
    int row_y = y;
    for (std::string_view row : rows) {
        for (size_t i = 0; i < row.size(); ++i)
            if (row[i] != '.') box(c, x + static_cast<int>(i) * scale, row_y, scale, scale, colour);
        row_y += scale;
    }
}

void embossed_glyph(Canvas& c, int x, int y, Rows rows) {
    // The white copy goes first so that the shadow-coloured one covers it where they overlap.
    glyph(c, x + 1, y + 1, rows, kWhite);
    glyph(c, x, y, rows, kShadow);
}

void raised_box(Canvas& c, int x, int y, int w, int h) {
    draw_bevel(c, Rect::sized(x, y, w, h), bevels::raised(look95::kLook95.roles));
}

void pressed_box(Canvas& c, int x, int y, int w, int h) {
    draw_bevel(c, Rect::sized(x, y, w, h), bevels::pressed(look95::kLook95.roles));
}

void sunken_box(Canvas& c, int x, int y, int w, int h, int inside) {
    draw_bevel(c, Rect::sized(x, y, w, h), bevels::sunken_field(look95::kLook95.roles, inside));
}

}  // namespace rd::art
