#include "xp/shell/taskbar_button.h"

#include <string>

#include "core/game.h"
#include "core/hit_test.h"
#include "ed95/shell/taskbar_button.h"
#include "xp/look/look_xp.h"
#include "xp/shell/descriptor.h"
#include "xp/shell/lifecycle.h"

namespace rd {

namespace {

// clang-format off
constexpr int kWindowMenuDy  = 80;   // the menus open this far above the pointer
constexpr int kTaskbarMenuDy = 117;
constexpr int kIconDx = 5,  kIconDy = 1;
constexpr int kTextDx = 19, kTextDy = 3;
constexpr int kTooltipDy = 15;       // above the pointer, over a taskbar button
constexpr int kLinkTipDx = 20, kLinkTipDy = 7;
// clang-format on

void toggle_level_one(Game& g, int id) { g.JXPOPENMENU = g.JXPOPENMENU == id ? 0 : id; }

// A press recorded in the band is taken by the first button under the
// pointer of this draw pass or, when none is, by the last button.
void resolve_pending_press(Game& g, int w, bool on_button, bool last) {
    if (g.JXPClicktskb == 1) {
        if (on_button) {
            g.JXPClicktskb = 0;
            JXPPROGCLOSER(g, w, g.JXPWactive == w ? kMinimise : kRestore);
        } else if (last) {
            g.JXPClicktskb = 0;  // between or beside the buttons
        }
    } else if (g.JXPClicktskb == 2) {
        if (on_button) {
            toggle_level_one(g, kWindowMenuXp);
            g.JXPMWin = w;
            g.JXPMWinX = g.global._posX;
            g.JXPMWinY = g.global._posY - kWindowMenuDy;
            g.JXPClicktskb = 0;
        } else if (last) {
            toggle_level_one(g, kTaskbarMenuXp);
            g.JXPMWinX = g.global._posX;
            g.JXPMWinY = g.global._posY - kTaskbarMenuDy;
            g.JXPClicktskb = 0;
        }
    }
}

void arm_tooltip(Game& g, std::string_view text, int x, int y) {
    g.nvdrwttvar = 1;
    if (g.nvdrwttxt != text) {
        g.nvdrwttpx = x;
        g.nvdrwttpy = y;
    }
    g.nvdrwttxt = std::string(text);
}

}  // namespace

void JXPDRWBAR1(Game& g, int w, int x, int y, int width, int height, int slot) {
    JXPWEXT(g, w);
    const bool active = g.JXPWactive == w;
    const bool on_button = hit_drawn_box(g, x, y, width, height);
    g.cv.sprite_stretched("JXPstatusbarapp1", (active ? 0 : 2) + (on_button ? 1 : 0), x, y, width, height);
    if (on_button && !active) arm_tooltip(g, g.XPWNAME, g.global._posX, g.global._posY - kTooltipDy);
    // The closer describes w again; the button shows what w was before the press.
    const std::string title = g.XPWNAME;
    const int icon = g.XPICOP;
    resolve_pending_press(g, w, on_button, g.J31pmain[slot + 1] == -1);
    if (icon >= 0) g.cv.sprite("JXPwindow_baricon1", icon, x + kIconDx, y + kIconDy);
    if (title.empty()) return;
    g.cv.set_font("sans7");
    g.cv.set_colour(look_xp::kWhite);
    g.cv.set_halign(HAlign::Left);
    g.cv.text(x + kTextDx, y + kTextDy, taskbar_caption(title, width));
}

void JXPNVTT(Game& g, std::string_view text) {
    arm_tooltip(g, text, g.global._posX + kLinkTipDx, g.global._posY - kLinkTipDy);
}

}  // namespace rd
