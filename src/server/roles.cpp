#include "server/roles.h"

#include "core/game.h"
#include "server/geometry.h"
#include "server/window_frame.h"
#include "server/window_press.h"

namespace rd {

namespace {

// clang-format off
constexpr TypedFieldRow kServerTypedFields[] = {
    // server Remote Desktop Connection (window 6)
    {.window = 6, .target = [](Game& g) { return value_field(g.MULTIP[6]); }, .max_chars = kRunChars},
};
// clang-format on

}  // namespace

// clang-format off
const EditionRoles kServerRoles = {
    .screen_w = 800, .screen_h = 600,
    .install = {.built = false},
    .boot = {.built = false},
    .after_reset = J19PROGRAMS,
    .frame_painter = J19WC,
    .desktop_click = server_window_press,
    .typed_fields = kServerTypedFields,
};
// clang-format on

}  // namespace rd
