/*
 * Binds the shared window opener and closer to the Vista descriptor and maximised rectangle,
 * turning away window numbers out of range before they can index anything.
 */
#include "vista/shell/lifecycle.h"

#include "core/game.h"
#include "vista/shell/descriptor.h"

namespace rd {

namespace {

// clang-format off
constexpr WindowLifecycle kLifecycleVista = {
    .describe               = JVIEXT,
    .maximised              = kMaximisedVista,
    .remaximise_keeps_saved = true,
};
// clang-format on

bool vista_window(int w) { return w >= 0 && w <= kLastWindowVista; }

}  // namespace

void JVIPROGOPENER(Game& g, int w) {
    if (!vista_window(w)) return;
    // Set before opening, so a refused window is still remembered.
    g.workingdeg = w;
    open_window(g, kLifecycleVista, w);
}

void JVIPROGCLOSER(Game& g, int w, int mode) {
    if (vista_window(w)) close_window(g, kLifecycleVista, w, mode);
}

}  // namespace rd
