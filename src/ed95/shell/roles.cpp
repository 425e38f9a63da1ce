#include "ed95/shell/roles.h"

#include "core/game.h"
#include "ed95/setup/phase.h"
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

constexpr int kSetupLevel95 = 4;

void paint_screen(Game& g) {
    if (desktop_phase_95(g)) paint_95_desktop(g);
    else paint_95_phase_screen(g);
}

}  // namespace

bool desktop_phase_95(const Game& g) {
    return g.global.level == kDesktopLevel95 && g.global._fileloader == kDesktopStep95;
}

// clang-format off
const EditionRoles kWin95Roles = {
    .name             = "95",
    .ops              = 4,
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
    .fixed_click      = press_95_fixed_screens,
    .desktop_click    = J95GLOBALCLK,
    .right_click      = J95GLOBALRCLK,
};
// clang-format on

}  // namespace rd
