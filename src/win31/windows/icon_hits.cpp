/*
 * Both searches add the window's current position to fixed icon offsets, so the hit areas follow a
 * moved window. They return the first match, counted from 1, and 0 when nothing is hit.
 */
#include "win31/windows/icon_hits.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "win31/windows/group_icons.h"
#include "win31/windows/window_table.h"

namespace rd {

int group_icon_at31(const Game& g, int group) {
    const Group31* row = group31(group);
    if (row == nullptr) return 0;
    const int x = g.W31PX[group], y = g.W31PY[group];
    for (int k = 1; k <= static_cast<int>(row->icons.size()); ++k) {
        const GroupIcon31& icon = row->icons[static_cast<size_t>(k - 1)];
        // Icon 7 is in column 1, row 1: its picture starts at x + 85, y + 87 and its band at y +
        // 121.
        if (hit_drawn_box(g, x + icon_picture_x(k), y + icon_picture_y(k), kIconPicture31, kIconPicture31) ||
            hit_drawn_box(g, x + icon.band_x, y + icon_band_y(k), icon.band_w, icon.band_h))
            return k;
    }
    return 0;
}

int group_place_at31(const Game& g) {
    const int x = g.W31PX[kProgramManager31], y = g.W31PY[kProgramManager31], sy = g.W31SY[kProgramManager31];
    for (int place = 1; place <= static_cast<int>(std::size(kGroupPlaces31)); ++place) {
        const GroupPlace31& p = kGroupPlaces31[place - 1];
        // Places are not in group order (place 1 holds group 2), so the state is looked up by
        // p.group.
        if (g.W31MZ[p.group] == 0) continue;
        // Measured up from the bottom edge, so the icons follow a change of height: with sy 200
        // the picture starts at y + 130 and the band at y + 165.
        if (hit_drawn_box(g, x + p.icon_x, y + sy - 70, kIconPicture31, kIconPicture31) ||
            hit_drawn_box(g, x + p.band_x, y + sy - 35, p.band_w, kOneLineBand31))
            return place;
    }
    return 0;
}

}  // namespace rd
