/*
 * Opens server windows through the shared lifecycle code and hands the focus back one step when
 * one is hidden.
 */
#include "server/lifecycle.h"

#include "core/game.h"
#include "server/descriptor.h"

namespace rd {

const WindowLifecycle kServerLifecycle = {
    .describe = J19WEXT,
    .maximised = kMaximisedServer,
};

void J19PROGOPENER(Game& g, int w) {
    open_window(g, kServerLifecycle, w);
    g.workingdeg = w;
}

void hide_and_return_focus(Game& g, int w) {
    g.W31MZ[w] = 1;
    if (g.JXPWprevious >= 0) {
        g.JXPWactive = g.JXPWprevious;
        // Forgotten once used, so hiding another window straight after leaves none active.
        g.JXPWprevious = -1;
    } else {
        g.JXPWactive = -1;
    }
}

}  // namespace rd
