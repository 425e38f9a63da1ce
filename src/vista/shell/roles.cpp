#include "vista/shell/roles.h"

#include "core/game.h"
#include "vista/shell/desktop.h"
#include "vista/shell/geometry.h"
#include "vista/shell/lifecycle.h"
#include "vista/shell/taskbar_button.h"
#include "vista/shell/window_frame.h"

namespace rd {

namespace {

// clang-format off
constexpr TypedFieldRow kVistaTypedFields[] = {
    // Vista first run: name page (field 0 the name, field 1 its password), computer name page; Run box (window 6)
    {.level = 9, .step = 2, .when = [](const Game& g) { return g.global._writingin == 0; }, .target = [](Game& g) { return text_field(g.global._username); }, .max_chars = kShortChars},
    {.level = 9, .step = 2, .when = [](const Game& g) { return g.global._writingin == 1; }, .target = [](Game& g) { return text_field(g.global._userpass); }, .max_chars = kShortChars},
    {.level = 9, .step = 3, .target = [](Game& g) { return text_field(g.global._userpc); }, .max_chars = kShortChars},
    {.window = 6, .target = [](Game& g) { return value_field(g.MULTIP[6]); }, .max_chars = kRunChars},
};
// clang-format on

}  // namespace

// clang-format off
const EditionRoles kVistaRoles = {
    // The boot, logon and first-run screens come with the setup.
    .install          = {.built = false},
    .boot             = {.level = kDesktopLevelVista, .first_step = enter_vista_desktop},
    .default_geometry = JVIPROGRAMS,
    .desktop_phase    = desktop_phase_vista,
    .paint_screen     = paint_vista_screen,
    .frame_painter    = JVIWC,
    .paint_taskbar    = paint_vista_taskbar,
    .taskbar_button   = JVIDRWBAR1,
    .taskbar          = kTaskbarVista,
    .tooltip          = true,
    .window_closer    = JVIPROGCLOSER,
    .typed_fields     = kVistaTypedFields,
    .sounds           = {{"snd_J7start", "snd_J7turnoff", nullptr, nullptr, nullptr}},
};
// clang-format on

}  // namespace rd
