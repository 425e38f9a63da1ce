#include "core/window_lifecycle.h"

#include "core/editions.h"
#include "core/game.h"
#include "core/window_lists.h"

namespace rd {

namespace {

// Index of w among the first `count` entries of a list, -1 when absent.
int find_entry(const WinArray<int>& list, int count, int w) {
    for (int i = 0; i < count; ++i)
        if (list[i] == w) return i;
    return -1;
}

// First entry that is free or already holds w, -1 when the list is full of others.
int free_or_own_entry(const WinArray<int>& list, int w) {
    for (int i = 0; i < kListCapacity; ++i)
        if (list[i] == -1 || list[i] == w) return i;
    return -1;
}

// The window that takes the focus when listed window w changes state. The
// candidate is the newest other entry, or the one below w when w is the
// newest; an entry below the first does not exist, so closing the only window
// leaves none.
void choose_active_after(Game& g, int index_of_w) {
    const int last = g.JXProgactmax - 1;
    int candidate = -1;
    if (index_of_w != last) candidate = g.PROGACTIVITY[last];
    else if (index_of_w > 0) candidate = g.PROGACTIVITY[index_of_w - 1];

    if (g.JXPWprevious >= 0) {
        g.JXPWactive = g.JXPWprevious;
        g.JXPWprevious = -1;
    } else if (candidate >= 0 && g.W31MZ[candidate] == 0) {
        g.JXPWactive = candidate;
    } else {
        g.JXPWactive = -1;
    }
}

void show_and_activate(Game& g, int w) {
    g.W31MZ[w] = 0;
    g.JXPWactive = w;
}

}  // namespace

void remove_from_window_lists(Game& g, int w, bool has_slot) {
    if (has_slot) {
        const int slot = find_entry(g.J31pmain, kListCapacity, w);
        if (slot >= 0) g.J31pmain[slot] = -1;
    }
    const int entry = find_entry(g.PROGACTIVITY, kListCapacity, w);
    if (entry >= 0) {
        g.PROGACTIVITY[entry] = -1;
        --g.JXProgactmax;
    }
    JXPUPDACT(g);
}

void maximise_in_place(Game& g, const Rect& maximised, int w) {
    g.W31TPX[w] = g.W31PX[w];
    g.W31TPY[w] = g.W31PY[w];
    g.W31TSX[w] = g.W31SX[w];
    g.W31TSY[w] = g.W31SY[w];
    g.W31PX[w] = maximised.x1;
    g.W31PY[w] = maximised.y1;
    g.W31SX[w] = maximised.w();
    g.W31SY[w] = maximised.h();
    g.W31MX[w] = 1;
}

void unmaximise_in_place(Game& g, int w) {
    g.W31PX[w] = g.W31TPX[w];
    g.W31PY[w] = g.W31TPY[w];
    g.W31SX[w] = g.W31TSX[w];
    g.W31SY[w] = g.W31TSY[w];
    g.W31MX[w] = 0;
}

void open_window(Game& g, const WindowLifecycle& e, int w) {
    e.describe(g, w);
    const bool wants_slot = g.XPTOBAR == 1;
    const int entry = free_or_own_entry(g.PROGACTIVITY, w);
    const int slot = wants_slot ? free_or_own_entry(g.J31pmain, w) : -1;
    // A full list refuses the window rather than showing it without a list
    // entry (drawn as long as it stays active, never hit again) or listing it
    // without showing it. Every window with a slot is listed, so a full slot
    // list means a full open-window list.
    if (entry < 0 || (wants_slot && slot < 0)) return;

    if (wants_slot) g.J31pmain[slot] = w;
    show_and_activate(g, w);
    if (g.PROGACTIVITY[entry] == -1) {
        g.PROGACTIVITY[entry] = w;
        ++g.JXProgactmax;
    }
}

void close_window(Game& g, const WindowLifecycle& e, int w, int mode) {
    e.describe(g, w);
    const bool has_slot = g.XPTOBAR == 1;

    if (mode == kClose || mode == kMinimise) {
        g.W31MZ[w] = 1;
        if (e.on_hide) e.on_hide(g, w, mode);
    }

    const int index = find_entry(g.PROGACTIVITY, g.JXProgactmax, w);
    if (index >= 0) choose_active_after(g, index);

    switch (mode) {
        case kRestore:
            show_and_activate(g, w);
            break;
        case kMaximise:
            show_and_activate(g, w);
            if (g.W31MX[w] == 0 || !e.remaximise_keeps_saved) maximise_in_place(g, e.maximised, w);
            break;
        case kUnmaximise:
            show_and_activate(g, w);
            unmaximise_in_place(g, w);
            break;
        default:
            break;
    }

    if (mode == kClose) remove_from_window_lists(g, w, has_slot);
}

void close_all_windows(Game& g) {
    if (!g.edition || !g.edition->window_closer) return;
    for (int guard = 0; guard < 100 && g.JXProgactmax > 0 && g.PROGACTIVITY[0] >= 0; ++guard)
        g.edition->window_closer(g, g.PROGACTIVITY[0], 0);
}

}  // namespace rd
