#include "ed95/shell/desktop_click.h"

#include "core/caption_press.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "core/taskbar_button.h"
#include "core/window_menu.h"
#include "core/window_press.h"
#include "ed95/shell/command_bank.h"
#include "ed95/shell/descriptor.h"
#include "ed95/shell/desktop_icons.h"
#include "ed95/shell/lifecycle.h"
#include "ed95/shell/menus.h"
#include "ed95/shell/start_menu.h"
#include "ed95/shell/window_branches.h"

namespace rd {

namespace {

constexpr int kShutDownWindow = 22;
constexpr int kConfigurationWindow = 34;
constexpr int kInboxWizard = 27;

// Step 1: the caption buttons' boxes, as drawn, from the frame's top right
// corner. Each test looks at the window active at that moment, so a close or
// minimise hands the later tests the window that took the focus.
// clang-format off
constexpr CaptionPress kCaptionButtons[] = {
    {.shown = &WindowTable::W31BTC,  .box = {.x1 = -20, .y1 = 3, .x2 = -3,  .y2 = 20}, .act = [](Game& g, int w) { J95PROGCLOSER(g, w, kClose); }},
    {.shown = &WindowTable::W31BTMI, .box = {.x1 = -50, .y1 = 3, .x2 = -35, .y2 = 20}, .act = [](Game& g, int w) { J95PROGCLOSER(g, w, kMinimise); }},
    {.shown = &WindowTable::W31BTMA, .box = {.x1 = -34, .y1 = 3, .x2 = -21, .y2 = 20}, .act = [](Game& g, int w) { toggle_maximised_in_place(g, kMaximised95, w); }},
};
// clang-format on

bool on_title_icon(const Game& g, int w) {
    return hit_drawn(g, g.W31PX[w] + 5, g.W31PY[w] + 5, g.W31PX[w] + 20, g.W31PY[w] + 19);
}

// The title bar between the icon and the caption buttons.
bool on_drag_strip(const Game& g, int w) {
    return hit_drawn(g, g.W31PX[w] + 20, g.W31PY[w], g.W31PX[w] + g.W31SX[w] - 51, g.W31PY[w] + 20);
}

bool on_window(const Game& g, int w) {
    return hit_drawn(g, g.W31PX[w], g.W31PY[w], g.W31PX[w] + g.W31SX[w], g.W31PY[w] + g.W31SY[w]);
}

void drop_dragged(Game& g) {
    g.J31MOV = -1;
    g.pdright = 0;
    g.pddown = 0;
}

// Then the title icon of the window active after them.
void caption_buttons(Game& g) {
    press_caption_buttons(g, {.buttons = kCaptionButtons, .reread_active = true});
    const int a = g.JXPWactive;
    if (a < 0) return;
    J95WEXT(g, a);
    if (g.XPICOP >= 0 && on_title_icon(g, a)) press_title_icon(g, a, kWindowMenu);
}

void taskbar_band(Game& g) {
    const int px = g.global._posX, py = g.global._posY;
    if (py > kLeftBandTop && kLeftBandX1 < px && px < kLeftBandX2 && g.J31pmain[0] != -1) {
        if (g.JXPClicktskb == kNoTaskbarPress) g.JXPClicktskb = kLeftTaskbarPress;
        g.JXPIGNORE = 2;
    }
}

bool is_modal(const Game& g) {
    const int a = g.JXPWactive;
    return a == kShutDownWindow || (a == kConfigurationWindow && g.MULTIP[kConfigurationWindow].num() >= 11);
}

void activate_and_drag(Game& g) {
    g.JXPIGNORE = 0;
    const int a = g.JXPWactive;
    if (a >= 0 && g.W31MZ[a] == 0 && on_window(g, a)) {
        if (on_drag_strip(g, a)) {
            if (g.J31MOV != -1) drop_dragged(g);
            else if (g.W31MX[a] == 0) g.J31MOV = a;  // the controller takes the grab offset
        } else if (g.J31MOV != -1) {
            drop_dragged(g);
        }
        g.JXPIGNORE = 1;
    } else {
        // The newest listed window under the pointer is the topmost drawn there.
        for (int i = g.JXProgactmax - 1; i >= 0; --i) {
            const int w = g.PROGACTIVITY[i];
            if (w >= 0 && g.W31MZ[w] == 0 && on_window(g, w)) {
                g.JXPWactive = w;
                g.JXPIGNORE = 1;
                break;
            }
        }
    }
    if (g.JXPIGNORE == 0) g.JXPWactive = -1;
}

void desktop_icons(Game& g) {
    g.JXPSELECTED = 0;
    for (int i = 0; i < static_cast<int>(kDesktopIcons.size()); ++i) {
        const DesktopIcon& icon = kDesktopIcons[static_cast<size_t>(i)];
        if (!desktop_icon_shown(g, i) || !hit_raw(g, icon.x1, icon.y1, icon.x2, icon.y2)) continue;
        if (g.JXPDESKSEL != i) {
            g.JXPDESKSEL = i;
            g.JXPSELECTED = 1;
        } else {
            J95MCBANK(g, icon.command);
            if (icon.command == 45) g.MULTIP2[kInboxWizard].set(0.0);
        }
        break;
    }
    if (g.JXPSELECTED == 0) g.JXPDESKSEL = -1;
}

// Only the deepest open level is resolved; a press that opened a menu skips it.
void menu_pass(Game& g) {
    if (g.tick == 1) {
        g.tick = 0;
        return;
    }
    if (g.JXPOPENMENU3 > 0) J95MCLK(g, g.JXPOPENMENU3, 3);
    else if (g.JXPOPENMENU2 > 0) J95MCLK(g, g.JXPOPENMENU2, 2);
    else if (g.JXPOPENMENU > 0) J95MCLK(g, g.JXPOPENMENU, 1);
}

}  // namespace

bool desktop_icon_shown(const Game& g, int icon) { return icon != kOnlineNetworkIcon || g.J95msnremoved == 0; }

void J95GLOBALCLK(Game& g) {
    if (g.tick == 1) {
        g.tick = 0;
        return;
    }
    // The Start button, the Start menu and the open menus take their own presses.
    if (start_menu_press(g)) {
        menu_pass(g);
        return;
    }
    caption_buttons(g);
    taskbar_band(g);
    const bool modal = is_modal(g);
    if ((g.JXPIGNORE == 0 || g.JXPIGNORE == 1) && !modal) activate_and_drag(g);
    else g.JXPIGNORE = 0;
    // A modal window's own buttons answer although its presses are modal:
    // they are its only way out.
    if (modal) run_window_press(g, g.JXPWactive);
    if (g.JXPWactive == -1) desktop_icons(g);
    if (g.JXPIGNORE == 1) run_window_press(g, g.JXPWactive);
    menu_pass(g);
}

}  // namespace rd
