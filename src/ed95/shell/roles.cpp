#include "ed95/shell/roles.h"

#include "core/game.h"
#include "ed95/shell/desktop.h"
#include "ed95/shell/desktop_click.h"
#include "ed95/shell/geometry.h"
#include "ed95/shell/menus.h"
#include "ed95/shell/right_click.h"
#include "ed95/shell/taskbar_button.h"
#include "ed95/shell/window_frame.h"

namespace rd {

namespace {

constexpr int kSetupLevel95 = 4;

// An installed 95 starts at its desktop.
void enter_desktop(Game& g) { g.global._fileloader = kDesktopStep95; }

void paint_screen(Game& g) {
    if (desktop_phase_95(g)) paint_95_desktop(g);
}

void paint_taskbar(Game& g) {
    if (desktop_phase_95(g)) paint_95_taskbar(g);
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
    .boot             = {.level = kDesktopLevel95, .first_step = enter_desktop},
    .default_geometry = J95PROGRAMS,
    .desktop_phase    = desktop_phase_95,
    .paint_screen     = paint_screen,
    .frame_painter    = J95WC,
    .paint_taskbar    = paint_taskbar,
    .taskbar_button   = J95DRWBAR1,
    .taskbar          = kTaskbar95,
    .menu_placement   = J95MO,
    .tooltip          = true,
    .desktop_click    = J95GLOBALCLK,
    .right_click      = J95GLOBALRCLK,
};
// clang-format on

}  // namespace rd
