/*
 * Wraps the canvas calls for the server's screens, setting font, alignment and colour on each call
 * so that no text depends on what was drawn before.
 */
#include "server/paint.h"

#include "core/game.h"
#include "core/typed_fields.h"

namespace rd {

namespace {

constexpr int kScreenMiddle = 400;

}  // namespace

void fill(Game& g, const Rect& r, int colour, bool outline) {
    // The canvas takes inclusive corners, hence the 1 taken off each far edge.
    g.cv.rect_colour(r.x1, r.y1, r.x2 - 1, r.y2 - 1, colour, outline);
}

void words(Game& g, int x, int y, std::string_view s, int colour, const char* font) {
    g.cv.set_font(font);
    g.cv.set_halign(HAlign::Left);
    g.cv.text_colour(x, y, s, colour);
}

std::string stars(std::string_view clear) { return std::string(static_cast<size_t>(typed_length(clear)), '*'); }

void centred_words(Game& g, int y, std::string_view s, int colour, const char* font) {
    // Set before measuring, since the width depends on the font.
    g.cv.set_font(font);
    words(g, kScreenMiddle - g.cv.text_width(s) / 2, y, s, colour, font);
}

}  // namespace rd
