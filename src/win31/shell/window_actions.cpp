/*
 * Changes which windows are shown, minimised and active, for the caption buttons, the control menu
 * and the icons alike. Hiding sets W31MZ first and then goes through after_hiding, which picks the
 * next active window; showing ends in activate_31, which also raises a program. Desktop slots are
 * given back whenever a program is shown again or closed.
 */
#include "win31/shell/window_actions.h"

#include "core/game.h"
#include "core/window_lists.h"
#include "win31/shell/exit_box.h"
#include "win31/shell/stacking.h"
#include "win31/windows/group_icons.h"
#include "win31/windows/window_operations.h"
#include "win31/windows/window_table.h"

namespace rd {

namespace {

bool is_group(int w) { return w >= kFirstGroup31 && w <= kLastGroup31; }
bool is_program(int w) { return w >= kFirstProgram31 && w <= kLastProgram31; }

// After a window was hidden: a program leaves the stack, its menu closes and
// the next window becomes active; a minimise hands the activity to Program
// Manager when it is shown.
enum class Hidden { Minimised, Closed };
void after_hiding(Game& g, int w, Hidden how) {
    // Must precede next_active_31, which reads the top of the stack and would otherwise choose the
    // window just hidden. With A below B, closing B makes A active, while minimising B makes
    // Program Manager active if it is shown.
    if (is_program(w)) take_out_of_stack_31(g, w);
    g.J31menuv1 = 0;
    const bool to_program_manager = how == Hidden::Minimised && w != kProgramManager31 && g.W31MZ[kProgramManager31] == 0;
    g.J31winac = to_program_manager ? kProgramManager31 : next_active_31(g);
}

}  // namespace

int next_active_31(const Game& g) {
    const int top = topmost_program_31(g);
    if (top != -1) return top;
    // -1 means no window is active, so callers must test for it before using the result as an
    // index.
    return g.W31MZ[kProgramManager31] == 0 ? kProgramManager31 : -1;
}

void activate_31(Game& g, int w) {
    // An open menu belongs to the active window, so it closes when another one takes over but
    // stays when the same window is activated again.
    if (g.J31winac != w) g.J31menuv1 = 0;
    g.J31winac = w;
    if (is_program(w)) raise_31(g, w);
}

void minimise_31(Game& g, int w) {
    if (window31(w) == nullptr || g.W31MZ[w] != 0) return;
    // Groups take no desktop slot, since they lie as icons inside Program Manager.
    if (!is_group(w)) chkdesktop(g, w);
    g.W31MZ[w] = 1;
    after_hiding(g, w, Hidden::Minimised);
}

void right_button_31(Game& g, int w) {
    if (w == kProgramManager31) {
        J31maximize(g, 0);
        return;
    }
    J31maximize(g, 1);
    // The call above can also hide the window, so its flag is read afterwards and the usual
    // follow-up of a minimise is run.
    if (g.W31MZ[w] != 0) after_hiding(g, w, Hidden::Minimised);
}

void give_slot_back_31(Game& g, int w) {
    for (int i = 0; i < kDesktopSlots31; ++i) {
        if (g.J31pmain[i] != w) continue;
        g.J31pmain[i] = -1;
        JXPUPDACT(g);
        // The selection stays on its icon as the icons behind move up.
        if (g.J31seldesk == i) g.J31seldesk = -1;
        else if (g.J31seldesk > i) --g.J31seldesk;
        return;
    }
}

void restore_from_desktop_31(Game& g, int slot) {
    if (slot < 0 || slot >= kDesktopSlots31) return;
    // Read before the slot is given back, which overwrites it with -1.
    const int w = g.J31pmain[slot];
    if (window31(w) == nullptr) return;
    give_slot_back_31(g, w);
    g.W31MZ[w] = 0;
    g.J31seldesk = -1;
    activate_31(g, w);
}

void restore_group_31(Game& g, int place) {
    if (place < 1 || place > static_cast<int>(std::size(kGroupPlaces31))) return;
    // Places count from 1, so place 1 is entry 0 of the table.
    const int group = kGroupPlaces31[static_cast<size_t>(place - 1)].group;
    g.W31MZ[group] = 0;
    g.J31selicon = -1;
    activate_31(g, group);
}

void open_icon_31(Game& g, int group, int icon) {
    const int before = g.J31winac;
    exec_J31(g, group, icon);
    const int w = g.J31winac;
    // A start is recognised by the activity having moved to a program; otherwise the stack and the
    // slots stay as they are.
    if (w == before || !is_program(w)) return;
    g.J31menuv1 = 0;
    // The program may have been minimised before, and its desktop icon must go now that its window
    // is shown.
    give_slot_back_31(g, w);
    raise_31(g, w);
}

void close_31(Game& g, int w) {
    if (w == kProgramManager31) {
        open_exit_box_31(g);
    } else if (is_group(w)) {
        minimise_31(g, w);
    } else if (is_program(w) && g.W31MZ[w] == 0) {
        g.W31MZ[w] = 1;
        give_slot_back_31(g, w);
        after_hiding(g, w, Hidden::Closed);
    }
}

}  // namespace rd
