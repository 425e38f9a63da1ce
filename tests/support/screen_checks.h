// What a desktop test reads back of a game: the windows a list holds, and
// whether a sprite's frame shows on the screen.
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

}  // namespace rd::test
