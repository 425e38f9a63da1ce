#include "server/desktop_click.h"

#include "core/caption_press.h"
#include "core/game.h"
#include "server/caption_cells.h"
#include "server/lifecycle.h"
#include "server/windows.h"

namespace rd {

namespace {

void close(Game& g, int w) {
    // A window that closes cannot take the focus back from itself.
    if (g.JXPWprevious == w) g.JXPWprevious = -1;
    hide_and_return_focus(g, w);
}

void minimise(Game& g, int w) {
    g.W31MZ[w] = 1;
    g.JXPWactive = -1;
}

// Each test looks at the window active after the one before: a close hands
// the next tests the window that took the focus.
// clang-format off
constexpr CaptionPress kCaptionPresses[] = {
    {.shown = kCloseCell.code,    .box = kCloseCell.box,    .drop = kServerDrop, .act = close},
    {.shown = kMinimiseCell.code, .box = kMinimiseCell.box, .drop = kServerDrop, .act = minimise},
    {.shown = kMaximiseCell.code, .box = kMaximiseCell.box, .drop = kServerDrop,
     .act = [](Game& g, int w) { toggle_maximised_in_place(g, kMaximisedServer, w); }},
};

// The buttons in the dialogs' pictures, from the window's top left, as drawn.
constexpr Rect kConnect = {244, 216, 317, 237};
constexpr Rect kMessageButtons[] = {
    {325, 115, 484, 136},  // no computer name given
    {313, 115, 472, 136},  // the computer is not found
};
// clang-format on

bool on(const Game& g, int w, const Rect& box) { return hit_drawn(g, box.moved(g.W31PX[w], g.W31PY[w]), kServerDrop); }

void dialog_buttons(Game& g) {
    const int a = g.JXPWactive;
    if (a == kRemoteDesktopServer) {
        if (!on(g, a, kConnect)) return;
        g.JXPWprevious = kRemoteDesktopServer;
        J19PROGOPENER(g, kRemoteMessageServer);
        g.MULTIP[kRemoteMessageServer].set(g.MULTIP[kRemoteDesktopServer].str().empty() ? 0.0 : 1.0);
    } else if (a == kRemoteMessageServer) {
        const bool named = g.MULTIP[a].equals(1);
        if (on(g, a, kMessageButtons[named ? 1 : 0])) hide_and_return_focus(g, a);
    }
}

}  // namespace

void J19GLOBALCLK(Game& g) {
    if (g.JXPWactive < 0) return;
    press_caption_buttons(g, {.buttons = kCaptionPresses, .reread_active = true, .marks_taken = false});
    dialog_buttons(g);
}

}  // namespace rd
