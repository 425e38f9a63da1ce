#include "server/roles.h"

#include "core/game.h"
#include "server/desktop.h"
#include "server/geometry.h"
#include "server/phase.h"
#include "server/screen_buttons.h"
#include "server/setup_screens.h"
#include "server/sign_in.h"
#include "server/start_menu.h"
#include "server/steps.h"
#include "server/window_frame.h"

namespace rd {

namespace {

// clang-format off
constexpr TypedFieldRow kServerTypedFields[] = {
    // the setup's password and its repetition, the sign-in's password
    {.level = kSetupLevelServer, .step = static_cast<int>(kPasswordPageServer), .focus = 0, .target = [](Game& g) { return text_field(g.global._userpass); }, .max_chars = kShortChars},
    {.level = kSetupLevelServer, .step = static_cast<int>(kPasswordPageServer), .focus = 1, .target = [](Game& g) { return text_field(g.global._userpass2); }, .max_chars = kShortChars},
    {.level = kSystemLevelServer, .step = static_cast<int>(kSignInServer), .target = [](Game& g) { return text_field(g.global._userpass2); }, .max_chars = kShortChars},
    // Remote Desktop Connection (window 6)
    {.level = kSystemLevelServer, .step = static_cast<int>(kDesktopServer), .window = 6, .target = [](Game& g) { return value_field(g.MULTIP[6]); }, .max_chars = kRunChars},
};

// The password fields are only ever drawn as stars and never printed.
constexpr std::string_view kServerSecretNames[] = {"global._userpass", "global._userpass2"};
// clang-format on

}  // namespace

// clang-format off
const EditionRoles kServerRoles = {
    .screen_w = 800, .screen_h = 600,
    .install          = {.level = kSetupLevelServer, .first_step = enter_server_setup},
    .boot             = {.level = kSystemLevelServer, .first_step = boot_server},
    .after_reset      = J19PROGRAMS,
    .desktop_phase    = desktop_phase_server,
    .phase_machine    = server_phase_machine,
    .paint_screen     = paint_server_phase_screen,
    .frame_painter    = J19WC,
    .paint_taskbar    = paint_server_taskbar,
    .paint_start_menu = paint_server_start_menu,
    .pointer_hidden   = server_pointer_hidden,
    .fixed_click      = server_fixed_click,
    .desktop_click    = server_desktop_press,
    .key_enter        = server_key_enter,
    .key_ctrl_alt_del = server_key_ctrl_alt_del,
    .tab_focus        = true,
    .typed_fields     = kServerTypedFields,
    .secret_names     = kServerSecretNames,
};
// clang-format on

}  // namespace rd
