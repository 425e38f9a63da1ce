#include "xp/roles.h"

#include "core/game.h"
#include "xp/setup/first_start.h"
#include "xp/setup/old_click.h"
#include "xp/shell/desktop.h"
#include "xp/shell/desktop_click.h"
#include "xp/shell/geometry.h"
#include "xp/shell/lifecycle.h"
#include "xp/shell/menus.h"
#include "xp/shell/right_click.h"
#include "xp/shell/start_menu.h"
#include "xp/shell/taskbar_button.h"
#include "xp/shell/window_frame.h"

namespace rd {

namespace {

// clang-format off
constexpr TypedFieldRow kXpTypedFields[] = {
    // XP setup name page, welcome accounts page, Run box (window 18), sign-in dialog (window 14 variant 0)
    {.level = 7, .step = 5, .when = [](const Game& g) { return g.multipurposes == 0; }, .target = [](Game& g) { return text_field(g.global._username); }, .max_chars = kNameChars},
    {.level = 9, .step = 6, .when = [](const Game& g) { return g.global._writingin >= 0 && g.global._writingin <= 4; }, .target = [](Game& g) { return text_field(g.userxp[g.global._writingin]); }, .max_chars = kShortChars},
    {.window = 18, .target = [](Game& g) { return value_field(g.MULTIP[18]); }, .max_chars = kRunChars},
    {.window = 14, .when = [](const Game& g) { return g.MULTIP[14].equals(0) && g.MULTIP3[13].equals(0); }, .target = [](Game& g) { return value_field(g.MULTIP[13]); }, .max_chars = kShortChars},
    {.window = 14, .when = [](const Game& g) { return g.MULTIP[14].equals(0) && g.MULTIP3[13].equals(1); }, .target = [](Game& g) { return value_field(g.MULTIP2[13]); }, .max_chars = kShortChars},
};
// clang-format on

// The welcome screens of the first start end the start-up fade-in.
bool welcome_ends_fade_in(const Game& g) {
    const double step = g.global._fileloader;
    return g.global.level == 9 && (step == 0 || step == 2 || step == 5);
}

}  // namespace

// clang-format off
// Messenger's sign-in keeps its password here; it is only ever shown as stars.
constexpr std::string_view kXpSecretNames[] = {"MULTIP2[13]"};

const EditionRoles kXpRoles = {
    .install          = {.level = kSetupLevelXp, .first_step = enter_xp_setup},
    .boot             = {.level = kDesktopLevelXp, .first_step = boot_xp},
    .default_geometry = JXPROGRAMS,
    .desktop_phase    = desktop_phase_xp,
    .phase_machine    = xp_phase_machine,
    .ends_fade_in     = welcome_ends_fade_in,
    .paint_screen     = paint_xp_phase_screen,
    .frame_painter    = JXPWC,
    .paint_taskbar    = paint_xp_taskbar,
    .taskbar_button   = JXPDRWBAR1,
    .taskbar          = kTaskbarXp,
    .paint_start_menu = paint_xp_start_menu,
    .menu_placement   = JXPMO,
    .tooltip          = true,
    .window_closer    = [](Game& g, int w, int mode) { JXPPROGCLOSER(g, w, mode); },
    .busy_from_painters = true,
    .pointer_hidden   = xp_pointer_hidden,
    .fixed_click      = xp_fixed_click,
    .desktop_click    = JXPGLOBALCLK,
    .right_click      = JXPGLOBALRCLK,
    .key_enter        = xp_key_enter,
    .key_escape       = xp_key_escape,
    .key_next         = xp_key_next,
    .key_previous     = xp_key_previous,
    .typed_fields     = kXpTypedFields,
    .secret_names     = kXpSecretNames,
    // The click and the critical stop play as in every edition; the error
    // code has no XP sound.
    .sounds           = {{"snd_JXPstart", "snd_JXPturnoff", "snd_JXPclick", "snd_JXPcritical", nullptr}},
    .mines            = {.paint_dy = 1},
};
// clang-format on

}  // namespace rd
