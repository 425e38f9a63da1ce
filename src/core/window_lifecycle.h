// The window opener and closer every desktop edition runs: the taskbar slots
// and the open-window list, the window that takes the focus next, and the
// maximised and restored rectangles. An edition hands in its own descriptor
// table, its maximised rectangle and its few quirks.
#pragma once
#include "platform/rect.h"

namespace rd {

struct Game;

// Window close and restore modes.
enum CloserMode : int { kClose = 0, kMinimise = 1, kRestore = 2, kMaximise = 3, kUnmaximise = 4 };

struct WindowLifecycle {
    // Loads w's descriptor; the opener and closer read its taskbar flag (XPTOBAR).
    void (*describe)(Game& g, int w);
    // The rectangle a maximised window takes.
    Rect maximised;
    // Whether maximising a window that is maximised already leaves its saved
    // rectangle alone (else the maximised one is saved over it).
    bool remaximise_keeps_saved = false;
    // Runs once a close or a minimise has hidden w, before the next active
    // window is chosen; an edition whose closing opens another window does it
    // here. None when null.
    void (*on_hide)(Game& g, int w, int mode) = nullptr;
};

// Opens w where and as it was left: a taskbar slot when its descriptor asks
// for one, shown, active, appended to the open-window list. An open window
// keeps its slot and list place. A window for which the lists have no room
// stays closed (nothing is shown half-listed).
void open_window(Game& g, const WindowLifecycle& e, int w);

// Mode 0 close, 1 minimise, 2 restore (show and activate), 3 maximise,
// 4 unmaximise; every mode on a listed window chooses the active window anew,
// from the lists as they were before any removal.
void close_window(Game& g, const WindowLifecycle& e, int w, int mode);

// Frees w's list entry (and its taskbar slot when it has one) and packs both lists.
void remove_from_window_lists(Game& g, int w, bool has_slot);

// Logging off: every open window closed through the running edition's closer.
void close_all_windows(Game& g);

// Saves w's rectangle and gives it `maximised` (W31MX 1); and back.
void maximise_in_place(Game& g, const Rect& maximised, int w);
void unmaximise_in_place(Game& g, int w);

}  // namespace rd
