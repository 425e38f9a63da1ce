/*
 * Hands the shared XP taskbar painter one constant record of Vista's pictures, offsets, menu rises
 * and window closer; both the drawing and the press handling happen in that shared routine.
 */
#include "vista/shell/taskbar_button.h"

#include "core/game.h"
#include "family/xp/taskbar_button.h"
#include "vista/shell/descriptor.h"
#include "vista/shell/lifecycle.h"

namespace rd {

namespace {

// clang-format off
constexpr XpTaskbarButton kButtonVista = {
    .describe     = JVIEXT,
    .press        = {.closer            = JVIPROGCLOSER,
                     .window_menu_rise  = 80,
                     .taskbar_menu_rise = 117},
    .face         = "JVIstatusbarapp1",
    .icon         = "JVIwindow_baricon1",
    .icon_dx      = 5,  .icon_dy = 2,
    .icon_size    = 12, .icon_alpha = 0.7,
    .text_dx      = 19, .text_dy = 3,
    .text_right_margin = 4,
    .font         = "sans7",
    .text_colour  = 16777215,
    .tooltip_rise = 15,
};
// clang-format on

}  // namespace

// Position and size pass through unchanged; nothing here checks them against the band in
// kTaskbarVista.
void JVIDRWBAR1(Game& g, int w, int x, int y, int width, int height, int slot) {
    paint_xp_taskbar_button(g, kButtonVista, w, x, y, width, height, slot);
}

}  // namespace rd
