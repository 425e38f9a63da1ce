/*
 * Gathers the 95 edition's functions and constants into one table of roles, through which the
 * controller reaches the shell. Level and step together decide whether the desktop or a phase
 * screen is painted, and the same test is handed out as a role. Typed text goes to the setup's
 * name page at step 9, or to window 15 while its W31MZ is 0.
 */
#include "ed95/shell/roles.h"

#include "core/game.h"
#include "ed95/setup/fixed_click.h"
#include "ed95/setup/phase.h"
#include "ed95/shell/command_bank.h"
#include "ed95/shell/desktop.h"
#include "ed95/shell/desktop_click.h"
#include "ed95/shell/geometry.h"
#include "ed95/shell/lifecycle.h"
#include "ed95/shell/menus.h"
#include "ed95/shell/right_click.h"
#include "ed95/shell/start_menu.h"
#include "ed95/shell/taskbar_button.h"
#include "ed95/shell/window_frame.h"

namespace rd {

namespace {

// clang-format off
constexpr TypedFieldRow kWin95TypedFields[] = {
    // the setup's name page and the MS-DOS Prompt (window 15)
    {.level = kSetupLevel95, .step = 9, .target = [](Game& g) { return text_field(g.global._username); }, .max_chars = kNameChars},
    {.window = 15, .when = [](const Game& g) { return g.W31MZ[15] == 0; }, .target = [](Game& g) { return text_field(g.dost); }, .max_chars = kConsoleChars, .enter = EnterAction::RunConsole},
};
// clang-format on

void paint_screen(Game& g) {
    // Asked again on every paint, so a change of level or step switches the picture at the next
    // one.
    if (desktop_phase_95(g)) paint_95_desktop(g);
    else paint_95_phase_screen(g);
}

}  // namespace

// Both parts are needed: the boot role also starts at level 10, so the level alone would take
// start-up for the desktop. The step must be exactly 3.
bool desktop_phase_95(const Game& g) {
    return g.global.level == kDesktopLevel95 && g.global._fileloader == kDesktopStep95;
}

// clang-format off
const EditionRoles kWin95Roles = {
    .screen_w         = 480,
    .screen_h         = 360,
    .install          = {.level = kSetupLevel95},
    .boot             = {.level = kDesktopLevel95, .first_step = enter_95_startup},
    .default_geometry = J95PROGRAMS,
    .desktop_phase    = desktop_phase_95,
    .phase_machine    = run_95_phase_machine,
    .paint_screen     = paint_screen,
    .frame_painter    = J95WC,
    .paint_taskbar    = paint_95_taskbar,
    .taskbar_button   = J95DRWBAR1,
    .taskbar          = kTaskbar95,
    .paint_start_menu = paint_95_start_menu,
    .menu_placement   = J95MO,
    .tooltip          = true,
    .window_closer    = J95PROGCLOSER,
    .pointer_hidden   = screen_shows_no_pointer_95,
    .fixed_click      = press_95_fixed_screens,
    .desktop_click    = J95GLOBALCLK,
    .after_desktop_click = show_waiting_variant,
    .right_click      = J95GLOBALRCLK,
    .typed_fields     = kWin95TypedFields,
    .mines            = {.paint_dy = 1},
};
// clang-format on

}  // namespace rd
