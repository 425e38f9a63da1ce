/*
 * Gives the shared classic taskbar button its 95 data: the window describer, the closer, the
 * raised and held boxes, icon, fonts, offsets and tooltip. Painting and press handling both run in
 * the shared painter, which gets this table on every call.
 */
#include "ed95/shell/taskbar_button.h"

#include "core/game.h"
#include "ed95/shell/descriptor.h"
#include "ed95/shell/lifecycle.h"
#include "family/classic/taskbar_button.h"
#include "family/classic/widgets.h"

namespace rd {

namespace {

// clang-format off
constexpr ClassicTaskbarButton kButton95 = {
    .describe     = J95WEXT,
    .press        = {.closer            = J95PROGCLOSER,
                     .window_menu_rise  = 100,
                     .taskbar_menu_rise = 90},
    .raised       = J95BT,
    .held         = J95BT2,
    .icon         = "J95window_baricon1",
    .icon_dx      = 3,  .icon_dy = 2,
    .text_dx      = 20, .bare_text_dx = 4, .text_dy = 4,
    .font         = "sans7",
    .active_font  = "sans7b",
    .tooltip      = true,
    .tooltip_rise = 15,
};
// clang-format on

}  // namespace

// The window w and its slot are separate numbers, both int, so their order matters.
void J95DRWBAR1(Game& g, int w, int x, int y, int width, int height, int slot) {
    paint_classic_taskbar_button(g, kButton95, w, x, y, width, height, slot);
}

}  // namespace rd
