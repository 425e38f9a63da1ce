/*
 * Scans the link from its start, so when two rows share a window number only the earlier one
 * paints.
 */
#include "core/content_rows.h"

#include <algorithm>

#include "core/game.h"

namespace rd {

bool paint_content_row(std::span<const ContentRow> link, Game& g) {
    const auto it = std::find_if(link.begin(), link.end(), [&g](const ContentRow& r) { return r.w == g.window; });
    if (it == link.end()) return false;
    it->paint(g);
    return true;
}

}  // namespace rd
