#include "support/window_invariants.h"

#include <vector>

namespace rd::test {

std::string broken_window_lists(const Game& g) {
    for (const auto* list : {&g.J31pmain, &g.PROGACTIVITY}) {
        const char* name = list == &g.J31pmain ? "J31pmain" : "PROGACTIVITY";
        bool seen_free = false;
        std::vector<bool> listed(kWindows, false);
        for (int i = 0; i < kWindows; ++i) {
            const int w = (*list)[i];
            if (w == -1) {
                seen_free = true;
                continue;
            }
            if (i >= kListCapacity || seen_free) return std::string(name) + " not packed at " + std::to_string(i);
            if (w < 0 || w >= kWindows) return std::string(name) + " holds " + std::to_string(w);
            if (listed[static_cast<size_t>(w)]) return std::string(name) + " lists " + std::to_string(w) + " twice";
            listed[static_cast<size_t>(w)] = true;
        }
    }
    int used = 0;
    while (used < kListCapacity && g.PROGACTIVITY[used] != -1) ++used;
    if (g.JXProgactmax != used) return "JXProgactmax " + std::to_string(g.JXProgactmax) + " for " + std::to_string(used);
    const int a = g.JXPWactive;
    if (a != -1 && (a < 0 || a >= kWindows || g.W31MZ[a] != 0)) return "active window " + std::to_string(a) + " not shown";
    return {};
}

}  // namespace rd::test
