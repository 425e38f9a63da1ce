/*
 * Closes the hole a removal leaves in the taskbar slots and the open-window list, and tells
 * whether a window is open by scanning the list's counted entries.
 */
#include "core/window_lists.h"
#include <algorithm>
#include <utility>

#include "core/game.h"

namespace rd {

void JXPUPDACT(Game& g) {
    for (int i = 0; i < kListCapacity; ++i) {
        // With 4, -1, 7, 9 the hole moves one place each step, giving 4, 7, 9, -1. The last step
        // touches entry kListCapacity, so both arrays need that extra entry.
        if (g.PROGACTIVITY[i] == -1) std::swap(g.PROGACTIVITY[i], g.PROGACTIVITY[i + 1]);
        if (g.J31pmain[i] == -1) std::swap(g.J31pmain[i], g.J31pmain[i + 1]);
    }
}

bool is_listed(const Game& g, int w) {
    const int listed = std::clamp(g.JXProgactmax, 0, kListCapacity);
    for (int i = 0; i < listed; ++i)
        if (g.PROGACTIVITY[i] == w) return true;
    return false;
}

}  // namespace rd
