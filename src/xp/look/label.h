// A line (or "#"-broken lines) of the XP screens' text in a font and colour:
// the first start's pages set their fonts text by text.
#pragma once
#include <string_view>

#include "core/game.h"

namespace rd {

inline void xp_label(Game& g, int x, int y, std::string_view s, int colour, std::string_view font = "sans7") {
    g.cv.set_font(font);
    g.cv.text_colour(x, y, s, colour);
}

}  // namespace rd
