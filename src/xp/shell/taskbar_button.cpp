/*
 * Paints one XP taskbar button and arms the tooltip of the task pane's links, both by handing XP
 * measures to shared code. The constant table carries sprites, offsets and the font, and through
 * its two callbacks the shared painter reaches XP's own JXPWEXT and JXPPROGCLOSER.
 */
#include "xp/shell/taskbar_button.h"

#include "core/game.h"
#include "family/xp/taskbar_button.h"
#include "xp/look/look_xp.h"
#include "xp/shell/descriptor.h"
#include "xp/shell/lifecycle.h"

namespace rd {

namespace {

// clang-format off
constexpr XpTaskbarButton kButtonXp = {
    .describe     = [](Game& g, int w) { JXPWEXT(g, w); },
    .press        = {.closer            = [](Game& g, int w, int mode) { JXPPROGCLOSER(g, w, mode); },
                     .window_menu_rise  = 80,
                     .taskbar_menu_rise = 117},
    .face         = "JXPstatusbarapp1",
    .icon         = "JXPwindow_baricon1",
    .icon_dx      = 5,  .icon_dy = 1,
    .text_dx      = 19, .text_dy = 3,
    .text_right_margin = 4,
    .font         = "sans7",
    .text_colour  = look_xp::kWhite,
    .tooltip_rise = 15,
};
constexpr int kLinkTipDx = 20, kLinkTipDy = 7;
// clang-format on

}  // namespace

void JXPDRWBAR1(Game& g, int w, int x, int y, int width, int height, int slot) {
    paint_xp_taskbar_button(g, kButtonXp, w, x, y, width, height, slot);
}

void JXPNVTT(Game& g, std::string_view text) {
    // The vertical offset is negated because y grows downward: 20 pixels across and 7 up.
    arm_tooltip(g, text, kLinkTipDx, -kLinkTipDy);
}

}  // namespace rd
