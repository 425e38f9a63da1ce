/*
 * Binds the shared window opener and closer to one constant record, so both work with the same
 * descriptor function, maximised rectangle and re-maximise rule.
 */
#include "ed95/shell/lifecycle.h"

#include "ed95/shell/descriptor.h"

namespace rd {

namespace {

// clang-format off
constexpr WindowLifecycle kLifecycle95 = {
    .describe                = J95WEXT,
    .maximised               = kMaximised95,
    .remaximise_keeps_saved  = true,
};
// clang-format on

}  // namespace

void J95PROGOPENER(Game& g, int w) { open_window(g, kLifecycle95, w); }

void J95PROGCLOSER(Game& g, int w, int mode) { close_window(g, kLifecycle95, w, mode); }

}  // namespace rd
