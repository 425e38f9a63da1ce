#include "nt4/desktop/lifecycle.h"

#include "core/game.h"
#include "nt4/desktop/descriptor.h"

namespace rd {

namespace {

void on_hide(Game& g, int w, int mode) {
    // The run-error box hands back to the Run box, which comes back on top and active.
    if (w == kRunErrorBoxNt4) {
        JNT4PROGOPENER(g, kRunBoxNt4);
        g.JXPWprevious = -1;
    }
    if (mode != kClose) return;
    // The next opening starts afresh: its focus is set up again, no child dialog stands open.
    g.MULTIP[w].set(0.0);
    g.MULTIP2[w].set(0.0);
    g.MULTIP3[w].set(0.0);
    g.W31WC[w] = 0;
}

// clang-format off
constexpr WindowLifecycle kLifecycleNt4 = {
    .describe               = JNT4WEXT,
    .maximised              = kMaximisedNt4,
    .remaximise_keeps_saved = true,
    .on_hide                = on_hide,
};
// clang-format on

}  // namespace

void JNT4PROGOPENER(Game& g, int w) { open_window(g, kLifecycleNt4, w); }

void JNT4PROGCLOSER(Game& g, int w, int mode) { close_window(g, kLifecycleNt4, w, mode); }

}  // namespace rd
