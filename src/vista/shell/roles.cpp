#include "vista/shell/roles.h"

#include "core/caption_press.h"
#include "core/game.h"
#include "family/classic/window_menus.h"
#include "vista/setup/first_start.h"
#include "vista/setup/logon_screens.h"
#include "vista/setup/steps.h"
#include "vista/shell/desktop.h"
#include "vista/shell/desktop_click.h"
#include "vista/shell/fixed_screen_click.h"
#include "vista/shell/geometry.h"
#include "vista/shell/lifecycle.h"
#include "vista/shell/start_menu.h"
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
    // The Welcome screen's password field
    {.level = 10, .step = static_cast<int>(kWelcomeScreenVista), .target = [](Game& g) { return text_field(g.passinput); }, .max_chars = kShortChars},
    {.window = 6, .target = [](Game& g) { return value_field(g.MULTIP[6]); }, .max_chars = kRunChars},
};
// clang-format on

void paint_start_menu_with_power(Game& g) {
    paint_start_menu_vista(g);
    paint_vista_power_menu(g);
}

// The controller's own screens, the Start rows and first-run pages, then the Start button; a press an
// open menu took is that menu's alone, and its mark ends with it.
void press_fixed_screens(Game& g) {
    if (g.JXPIGNORE == kCaptionPressTaken) {
        g.JXPIGNORE = 0;
        return;
    }
    if (press_vista_controller_screens(g)) return;
    JVIOLDCLICK(g);
    press_start_button_vista(g);
}

}  // namespace

// clang-format off
const EditionRoles kVistaRoles = {
    .install          = {.level = kInstallLevelVista, .first_step = enter_vista_setup},
    .boot             = {.level = kDesktopLevelVista, .first_step = enter_vista_desktop},
    .booted_by_machine = boot_vista_from_machine,
    .default_geometry = JVIPROGRAMS,
    .desktop_phase    = desktop_phase_vista,
    .phase_machine    = vista_phase_machine,
    .paint_screen     = paint_vista_phase_screen,
    .frame_painter    = JVIWC,
    .paint_taskbar    = paint_vista_taskbar,
    .taskbar_button   = JVIDRWBAR1,
    .taskbar          = kTaskbarVista,
    .paint_start_menu = paint_start_menu_with_power,
    .menu_placement   = draw_window_menus_95,
    .tooltip          = true,
    .window_closer    = JVIPROGCLOSER,
    .busy_from_painters = true,
    .pointer_hidden   = vista_pointer_hidden,
    .fixed_click      = press_fixed_screens,
    .desktop_click    = JVIGLOBALCLK,
    .desktop_click_first = true,
    .right_click      = press_right_vista,
    .key_enter        = vista_key_enter,
    .typed_fields     = kVistaTypedFields,
    .sounds           = {{"snd_J7start", "snd_J7turnoff", nullptr, nullptr, nullptr}},
};
// clang-format on

}  // namespace rd
