#include "win31/shell/desktop_click.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "win31/programs/applet_dialogs.h"
#include "win31/programs/programs.h"
#include "win31/shell/control_menu.h"
#include "win31/shell/exit_box.h"
#include "win31/shell/stacking.h"
#include "win31/shell/window_actions.h"
#include "win31/windows/desktop_icons.h"
#include "win31/windows/drop_down.h"
#include "win31/windows/icon_hits.h"
#include "win31/windows/window_frame.h"
#include "win31/windows/window_operations.h"
#include "win31/windows/window_table.h"

namespace rd {

namespace {

bool on_window(const Game& g, int w) { return hit_drawn_box(g, g.W31PX[w], g.W31PY[w], g.W31SX[w], g.W31SY[w]); }

void drop_window(Game& g) {
    g.J31MOV = -1;
    g.pdright = 0;
    g.pddown = 0;
}

// Program Manager carries its groups along: each keeps its offset from it.
void pick_up(Game& g, int w) {
    g.J31MOV = w;
    if (w != kProgramManager31) return;
    for (int group = kFirstGroup31; group <= kLastGroup31; ++group) {
        if (g.W31MX[group] == 1) continue;
        g.W31TPX[group] = g.W31PX[group] - g.W31PX[kProgramManager31];
        g.W31TPY[group] = g.W31PY[group] - g.W31PY[kProgramManager31];
    }
}

// The open menu takes the press: a row carries out what it stands for, and
// the menu closes whatever the press was on.
bool press_open_menu(Game& g) {
    if (g.J31menuv1 == 0) return false;
    auto menu = open_control_menu31(g);
    if (!menu) menu = open_drop_down31(g);
    g.J31menuv1 = 0;
    if (menu) press_menu31(g, *menu);
    return true;
}

// The first press on an icon selects it, a press on the selected one opens it.
bool press_desktop_icon(Game& g) {
    for (int slot = 0; slot < kDesktopSlots31 && g.J31pmain[slot] != -1; ++slot) {
        if (!on_desktop_icon31(g, slot)) continue;
        if (g.J31seldesk == slot) restore_from_desktop_31(g, slot);
        else g.J31seldesk = slot;
        return true;
    }
    return false;
}

// The caption buttons and the title bar; true when the press was on one.
bool press_frame(Game& g, int w, bool was_active) {
    switch (frame_control_at31(g, w)) {
        case FrameControl31::ControlMenu: g.J31menuv1 = kControlMenu31; return true;
        case FrameControl31::Minimise:
            // A fixed window's only button is its right-hand one.
            if (kWindows31[static_cast<size_t>(w)].frame == Frame31::Fixed) right_button_31(g, w);
            else minimise_31(g, w);
            return true;
        case FrameControl31::MaximiseRestore: right_button_31(g, w); return true;
        case FrameControl31::TitleBar:
            if (was_active && g.W31MX[w] == 0) pick_up(g, w);
            return true;
        case FrameControl31::None: return false;
    }
    return false;
}

void press_program(Game& g, int w) {
    const bool was_active = title_bar_active31(g, w);
    activate_31(g, w);
    if (press_frame(g, w, was_active)) return;
    if (const int menu = menu_label_at31(g, w)) g.J31menuv1 = menu;
    else press_program31(g, w);
}

void press_group(Game& g, int group) {
    const bool was_active = title_bar_active31(g, group);
    activate_31(g, group);
    if (press_frame(g, group, was_active)) return;
    chklimitJ31(g);
    const int k = group_icon_at31(g, group);
    if (k < 1 || k > g.limicon) return;
    if (g.J31seliconw[group] == k) {
        open_icon_31(g, group, k);
    } else {
        g.J31seliconw[group] = k;
        blankicon(g, 0);
    }
}

void press_program_manager(Game& g) {
    const bool was_active = title_bar_active31(g, kProgramManager31);
    activate_31(g, kProgramManager31);
    if (press_frame(g, kProgramManager31, was_active)) return;
    const int place = group_place_at31(g);
    if (place == 0) return;
    if (g.J31selicon == place) restore_group_31(g, place);
    else g.J31selicon = place;
}

// The shown group on top under the pointer, or 0: the groups are drawn in
// number order, so the highest number lies on top.
int group_at(const Game& g) {
    for (int w = kLastGroup31; w >= kFirstGroup31; --w)
        if (g.W31MZ[w] == 0 && on_window(g, w)) return w;
    return 0;
}

}  // namespace

void press_desktop_31(Game& g) {
    // A minimise marks its press in tick; each press starts unmarked, and
    // every branch below ends the press where it acted.
    g.tick = 0;
    if (exit_box_up_31(g)) {
        press_exit_box_31(g);
        return;
    }
    if (open_applet31(g) != 0) {
        press_applet_dialog31(g);
        return;
    }
    if (g.J31mactive != 0) return;
    if (g.J31MOV != -1) {
        drop_window(g);
        return;
    }
    if (press_open_menu(g) || press_desktop_icon(g)) return;
    if (const int w = program_at_31(g); w != -1) {
        press_program(g, w);
        return;
    }
    if (g.W31MZ[kProgramManager31] != 0) return;
    if (const int group = group_at(g)) press_group(g, group);
    else if (on_window(g, kProgramManager31)) press_program_manager(g);
}

}  // namespace rd
