#include "win31/windows/window_operations.h"

#include <algorithm>
#include <string_view>

#include "core/default_geometry.h"
#include "core/engines/engines.h"
#include "core/game.h"
#include "core/window_lifecycle.h"
#include "win31/windows/group_icons.h"
#include "win31/windows/read_me.h"
#include "win31/windows/window_table.h"

namespace rd {

namespace {

bool is_group(int w) { return w >= kFirstGroup31 && w <= kLastGroup31; }

// Whether Write still holds a document of the kind an opening asks for: shown,
// or minimised to a desktop slot, over the read-me (1) or an untitled one (0).
// Opening it again then brings that document back rather than losing what was
// typed into it.
bool write_holds(const Game& g, int kind) {
    constexpr int kWrite = 18;
    const bool held = g.W31MZ[kWrite] == 0 || std::ranges::find(g.J31pmain, kWrite) != g.J31pmain.end();
    return held && (g.J31WRR == 0 ? 0 : 1) == kind;
}

void open_document(Game& g, int kind, std::string_view text) {
    if (write_holds(g, kind)) return;
    g.J31WRR = kind;
    g.J31WRT = text;
}

void open_program(Game& g, const Opening31& o) {
    // The document is chosen before the window is shown: what Write held
    // decides whether it is kept.
    switch (o.extra) {
        case OpeningExtra31::ReadMeDocument: open_document(g, 1, kReadMe31); break;
        case OpeningExtra31::EmptyDocument: open_document(g, 0, {}); break;
        case OpeningExtra31::NewMineGame:
            g.minetime = 0;
            JMINENG(g, 0);
            break;
        case OpeningExtra31::None: break;
    }
    place_window(g, o.window, kWindows31[o.window].start);
    g.W31MZ[o.window] = 0;
    g.J31winac = o.window;
}

void maximise_group(Game& g, int w) {
    g.W31TSX[w] = g.W31SX[w];
    g.W31TSY[w] = g.W31SY[w];
    // A group remembers where it lay inside Program Manager, not on the screen,
    // so it comes back in place after Program Manager has moved.
    g.W31TPX[w] = g.W31PX[w] - g.W31PX[0];
    g.W31TPY[w] = g.W31PY[w] - g.W31PY[0];
    place_window(g, w, program_manager_client_area31(g));
    g.W31MX[w] = 1;
}

void restore_group(Game& g, int w) {
    place_window(g, w, Rect::sized(g.W31PX[0] + g.W31TPX[w], g.W31PY[0] + g.W31TPY[w], g.W31TSX[w], g.W31TSY[w]));
    g.W31MX[w] = 0;
}

void minimise_fixed(Game& g, int w) {
    if (g.W31MZ[w] != 0) return;
    chkdesktop(g, w);
    g.W31MZ[w] = 1;
    g.tick = 1;
    g.J31winac = kProgramManager31;
    g.J31menuv1 = 0;
}

void active_right_button(Game& g) {
    const int w = g.J31winac;
    const Window31* row = window31(w);
    if (row == nullptr || w == kProgramManager31) return;
    if (g.W31MX[w] == 1) {
        if (is_group(w)) {
            restore_group(g, w);
        } else {
            unmaximise_in_place(g, w);
        }
    } else if (is_group(w)) {
        maximise_group(g, w);
    } else if (row->right == RightButton31::MaximiseRestore) {
        maximise_in_place(g, kMaximised31, w);
    } else {
        minimise_fixed(g, w);
    }
}

void program_manager_button(Game& g) {
    if (g.W31MX[0] == 0) {
        place_window(g, 0, kMaximised31);  // unlike the others, its rectangle is not saved
        g.W31MX[0] = 1;
    } else {
        place_window(g, 0, kProgramManagerRestored31);
        g.W31MX[0] = 0;
    }
    lay_out_groups31(g);
}

}  // namespace

Rect program_manager_client_area31(const Game& g) {
    return Rect::sized(g.W31PX[0] + 5, g.W31PY[0] + 34, g.W31SX[0] - 10, g.W31SY[0] - 39);
}

void exec_J31(Game& g, int group, int icon) {
    g.window = group;
    if (group == kControlPanel31) {
        if (icon >= 1 && icon <= kApplets31) g.J31mactive = kFirstAppletBox31 + icon;
        return;
    }
    const auto* o = std::ranges::find_if(kOpenings31, [&](const Opening31& r) { return r.group == group && r.icon == icon; });
    if (o != std::end(kOpenings31)) open_program(g, *o);
}

void J31maximize(Game& g, int which) {
    if (which == 1) {
        active_right_button(g);
    } else {
        program_manager_button(g);
    }
}

void lay_out_groups31(Game& g) {
    for (int w = kFirstGroup31; w <= kLastGroup31; ++w) {
        if (g.W31MX[w] == 1) {
            place_window(g, w, program_manager_client_area31(g));
        } else {
            place_window(g, w, Rect::sized(g.W31PX[0] + 5 + 5 * w, g.W31PY[0] + 34, g.W31SX[w], g.W31SY[w]));
        }
    }
}

void chkdesktop(Game& g, int w) {
    for (int i = 0; i < kDesktopSlots31; ++i) {
        if (g.J31pmain[i] == -1) {
            g.J31pmain[i] = w;
            return;
        }
    }
}

void program_info(Game& g, int w) {
    const Window31* row = window31(w);
    if (row == nullptr || !row->desktop_icon) return;
    g.J31progicon = row->desktop_icon->frame;
    g.J31progname = row->desktop_icon->caption;
}

void blankicon(Game& g, int mode) {
    if (mode < 0) return;
    for (int w = kFirstGroup31; w <= kLastGroup31; ++w)
        if (mode >= 1 || w != g.J31winac) g.J31seliconw[w] = -1;
    if (mode == 2) g.J31selicon = -1;
}

void chklimitJ31(Game& g) {
    const Group31* group = group31(g.J31winac);
    g.limicon = group ? static_cast<int>(group->icons.size()) : 0;
}

}  // namespace rd
