/*
 * Checks the window tables of a game and returns the first broken rule as text, or an empty
 * string. The two window lists come first, then the count and the active window, and 3.1's
 * stacking order last, only while its desktop shows. The order matters: PROGACTIVITY is counted up
 * to its first free entry, which gives the true count because the list was just found packed.
 */
#include "support/window_invariants.h"

#include <vector>

#include "core/ops.h"
#include "win31/shell/phase.h"
#include "win31/windows/window_table.h"

namespace rd::test {

namespace {

// 3.1's stacking order holds every shown program window once and nothing
// else, packed; its active window is shown, or there is none.
std::string broken_31_stack(const Game& g) {
    std::vector<bool> stacked(kWindows, false);
    int n = 0;
    // Stops at the first -1, so n ends as the number of used entries.
    while (n < kWindows && g.J31stack[n] != -1) {
        const int w = g.J31stack[n++];
        // A W31MZ of 0 means shown. The range is tested first, so neither table is indexed with a
        // stray number.
        if (w < kFirstProgram31 || w > kLastProgram31 || g.W31MZ[w] != 0) return "J31stack holds " + std::to_string(w);
        if (stacked[static_cast<size_t>(w)]) return "J31stack holds " + std::to_string(w) + " twice";
        stacked[static_cast<size_t>(w)] = true;
    }
    for (int i = n; i < kWindows; ++i)
        if (g.J31stack[i] != -1) return "J31stack not packed at " + std::to_string(i);
    // The other direction: the loop above proved that what is stacked is shown, this one that no
    // shown program window is missing.
    for (int w = kFirstProgram31; w <= kLastProgram31; ++w)
        if (g.W31MZ[w] == 0 && !stacked[static_cast<size_t>(w)]) return "shown window " + std::to_string(w) + " not stacked";
    const int a = g.J31winac;
    if (a == -1) return {};
    // A group window counts as shown only while Program Manager is shown too.
    const bool inside_program_manager = a >= kFirstGroup31 && a <= kLastGroup31;
    if (a < 0 || a >= kWindows || g.W31MZ[a] != 0 || (inside_program_manager && g.W31MZ[kProgramManager31] != 0))
        return "active 3.1 window " + std::to_string(a) + " not shown";
    return {};
}

}  // namespace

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
            // With entries 4, -1, 7 the 7 is reported at index 2, as it follows a free entry.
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
    if (g.ops == kOps31 && desktop_phase_31(g)) return broken_31_stack(g);
    return {};
}

}  // namespace rd::test
