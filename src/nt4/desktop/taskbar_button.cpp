/*
 * Gives the shared classic taskbar button painter its NT 4.0 data: the window describer, the press
 * settings, the raised and held button faces, and the offsets and fonts of icon and title. The
 * table is constant, so whatever differs between two calls comes from g and the arguments.
 */
#include "nt4/desktop/taskbar_button.h"

#include "core/game.h"
#include "family/classic/taskbar_button.h"
#include "family/classic/widgets.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/lifecycle.h"
#include "nt4/desktop/menus.h"

namespace rd {

namespace {

// The menus open above the taskbar, kept on the screen.
// clang-format off
constexpr ClassicTaskbarButton kButtonNt4 = {
    .describe    = JNT4WEXT,
    .press       = {.closer            = JNT4PROGCLOSER,
                    .window_menu_rise  = 130,
                    .taskbar_menu_rise = 130,
                    .place_menu        = place_menu_nt4},
    .raised      = J95BT,
    .held        = J95BT2,
    .icon        = "JNT4minicon1",
    .icon_dx     = 4,  .icon_dy = 3,
    .text_dx     = 22, .bare_text_dx = 5, .text_dy = 5,
    .font        = "msans7",
    .active_font = "msans7b",
};
// clang-format on

}  // namespace

// Adds only kButtonNt4; the arguments, slot included, pass through unchanged.
void JNT4DRWBAR(Game& g, int w, int x, int y, int width, int height, int slot) {
    paint_classic_taskbar_button(g, kButtonNt4, w, x, y, width, height, slot);
}

}  // namespace rd
