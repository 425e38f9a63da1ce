// What a desktop test reads back of a game: the windows a list holds, and
// whether a sprite's frame or a text shows on the screen.
#pragma once
#include <string_view>
#include <vector>

#include "core/game.h"

namespace rd::test {

// The entries of a window list up to its first free one.
inline std::vector<int> listed_windows(const WinArray<int>& list) {
    std::vector<int> out;
    for (int i = 0; i < 20 && list[i] != -1; ++i) out.push_back(list[i]);
    return out;
}

// Whether frame `frame` of a sprite shows on the screen with its top left at
// (x, y): every opaque pixel of the frame matches, from column `first_column`
// on (for a picture whose left edge another one covers).
inline bool sprite_shows(Game& g, std::string_view sprite, int frame, int x, int y, int first_column = 0) {
    const Bitmap* pic = g.sprites.frame(sprite, frame, g.fonts);
    if (!pic) return false;
    const Bitmap& screen = g.cv.screen();
    for (int py = 0; py < pic->height(); ++py)
        for (int px = first_column; px < pic->width(); ++px) {
            const uint32_t p = pic->at(px, py);
            if ((p >> 24) == 0) continue;
            if (!screen.contains(x + px, y + py)) return false;
            if ((screen.at(x + px, y + py) & 0xFFFFFFu) != (p & 0xFFFFFFu)) return false;
        }
    return true;
}


// Whether `text` in `font` and colour `colour` shows on the screen with its
// top left at (x, y): every pixel the text inks matches. For the 1-bit fonts.
inline bool text_shows(Game& g, std::string_view font, int colour, int x, int y, std::string_view text) {
    Canvas& c = g.cv;
    c.set_font(font);
    const int w = c.text_width(text) + 2, h = c.text_height(text) + 4;
    const int surface = c.surface_create(w, h);
    c.set_target(surface);
    c.clear_transparent();
    c.set_halign(HAlign::Left);
    c.text_colour(0, 0, text, colour);
    c.reset_target();
    const Bitmap ink = *c.surface_bitmap(surface);
    c.surface_free(surface);
    const Bitmap& screen = c.screen();
    int inked = 0;
    for (int py = 0; py < ink.height(); ++py)
        for (int px = 0; px < ink.width(); ++px) {
            if ((ink.at(px, py) >> 24) == 0) continue;
            ++inked;
            if (!screen.contains(x + px, y + py)) return false;
            if ((screen.at(x + px, y + py) & 0xFFFFFFu) != (ink.at(px, py) & 0xFFFFFFu)) return false;
        }
    return inked > 0;
}

}  // namespace rd::test
