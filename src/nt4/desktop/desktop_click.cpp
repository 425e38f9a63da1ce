#include "nt4/desktop/desktop_click.h"

#include <algorithm>
#include <iterator>

#include "core/caption_press.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "core/menu_layout.h"
#include "core/taskbar_button.h"
#include "core/window_press.h"
#include "nt4/desktop/command_bank.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/desktop.h"
#include "nt4/desktop/desktop_icons.h"
#include "nt4/desktop/lifecycle.h"
#include "nt4/desktop/menus.h"
#include "nt4/desktop/run_box.h"
#include "nt4/desktop/start_menu.h"
#include "nt4/desktop/window_frame.h"
#include "nt4/look/buttons.h"
#include "nt4/programs/calculator.h"
#include "nt4/programs/card_game.h"
#include "nt4/programs/clock.h"
#include "nt4/programs/mine_game.h"
#include "nt4/programs/notices.h"

namespace rd {

namespace {

constexpr int kShutDownDialog = 3;
constexpr double kShutDownVariant = 15;
constexpr int kInsideWindow = 1, kTaken = kCaptionPressTaken;

// The active window's own press handlers.
struct WindowPress {
    int w;
    void (*press)(Game& g);
};
// clang-format off
constexpr WindowPress kWindowPresses[] = {
    {.w = kRunBoxNt4,      .press = press_run_box},
    {.w = kRunErrorBoxNt4, .press = press_run_error_box},
    {.w = 30,              .press = press_volume_notice_nt4},
    {.w = kMessageBoxNt4,  .press = press_sound_device_box_nt4},
    {.w = kMineGameNt4,    .press = press_mine_game_nt4},
    {.w = kCardGameNt4,    .press = press_card_game_nt4},
    {.w = kClockWindowNt4, .press = press_clock_nt4},
    {.w = kCalculatorWindowNt4, .press = press_calculator_nt4},
};
// clang-format on

void toggle_maximised(Game& g, int w) { JNT4PROGCLOSER(g, w, g.W31MX[w] == 1 ? kUnmaximise : kMaximise); }

// Step 1. The close box answers the raw pointer; the minimise and maximise
// boxes answer as drawn, under the pointer's tip, and act through the closer
// as the window menu's rows do. The first box hit ends the pass.
constexpr int kCaptionButtonH = 14;
// clang-format off
constexpr CaptionPress kCaptionButtons[] = {
    {.shown = &WindowTable::W31BTC,  .box = {.x1 = -20, .y1 = -4, .x2 = -3, .y2 = 13}, .raw = true,
     .act = [](Game& g, int w) { JNT4PROGCLOSER(g, w, kClose); }},
    {.shown = &WindowTable::W31BTMI, .box = Rect::sized(-kMinimiseFromRightNt4, kCaptionButtonTopNt4, kCaptionButtonWNt4, kCaptionButtonH),
     .act = [](Game& g, int w) { JNT4PROGCLOSER(g, w, kMinimise); }},
    {.shown = &WindowTable::W31BTMA, .box = Rect::sized(-kMaximiseFromRightNt4, kCaptionButtonTopNt4, kCaptionButtonWNt4, kCaptionButtonH),
     .act = toggle_maximised},
};
// clang-format on

bool on_drag_strip(const Game& g, int w) {
    return hit_drawn(g, g.W31PX[w] + 20, g.W31PY[w], g.W31PX[w] + g.W31SX[w] - 51, g.W31PY[w] + 20);
}

bool on_window(const Game& g, int w) {
    return g.W31MZ[w] == 0 && hit_drawn(g, g.W31PX[w], g.W31PY[w], g.W31PX[w] + g.W31SX[w], g.W31PY[w] + g.W31SY[w]);
}

// Step 2: the taskbar carries the press out in its next draw.
void taskbar_band(Game& g) {
    if (g.J31pmain[0] >= 0 && hit_raw(g, kTaskbarBandNt4)) {
        if (g.JXPClicktskb == kNoTaskbarPress) g.JXPClicktskb = kLeftTaskbarPress;
        g.JXPIGNORE = kTaken;
    }
}

bool modal(const Game& g) { return g.JXPWactive == kShutDownDialog || g.MULTIP[kShutDownDialog].equals(kShutDownVariant); }

// Step 4.
void activate_and_drag(Game& g) {
    g.JXPIGNORE = activate_or_drag(g, on_window, on_drag_strip) ? kInsideWindow : 0;
}

// Step 5.
void desktop_icons(Game& g) {
    g.JXPSELECTED = 0;
    for (int i = 0; i < static_cast<int>(kDesktopIconsNt4.size()); ++i) {
        const DesktopIconNt4& icon = kDesktopIconsNt4[static_cast<size_t>(i)];
        if (!hit_raw(g, icon.x1, icon.y1, icon.x2, icon.y2)) continue;
        if (g.JXPDESKSEL != i) {
            g.JXPDESKSEL = i;
            g.JXPSELECTED = 1;
        } else {
            JNT4MCBANK(g, icon.command);
        }
        break;
    }
    if (g.JXPSELECTED == 0) g.JXPDESKSEL = -1;
}

// Step 6.
void window_press(Game& g) {
    const int a = g.JXPWactive;
    const auto it = std::find_if(std::begin(kWindowPresses), std::end(kWindowPresses), [a](const WindowPress& p) { return p.w == a; });
    if (it != std::end(kWindowPresses)) it->press(g);
}

// Step 7: only the deepest open level is resolved; a press that opened a
// menu skips it.
void menu_pass(Game& g) {
    if (g.tick == 1) {
        g.tick = 0;
        return;
    }
    if (g.JXPOPENMENU3 > 0) JNT4MCLK(g, g.JXPOPENMENU3, 3);
    else if (g.JXPOPENMENU2 > 0) JNT4MCLK(g, g.JXPOPENMENU2, 2);
    else if (g.JXPOPENMENU > 0) JNT4MCLK(g, g.JXPOPENMENU, 1);
}

// Step 8: a press in no window leaves none active and closes the menus.
void deactivate(Game& g) {
    g.JXPIGNORE = 0;
    const int a = g.JXPWactive;
    if (a >= 0 && a < kWindows && on_window(g, a)) g.JXPIGNORE = kInsideWindow;
    for (int i = 0; i < std::min(g.JXProgactmax, kListCapacity); ++i) {
        const int w = g.PROGACTIVITY[i];
        if (w >= 0 && w < kWindows && on_window(g, w)) g.JXPIGNORE = kInsideWindow;
    }
    if (g.JXPIGNORE == 0) {
        g.JXPWactive = -1;
        close_menu_levels(g);
    }
}

}  // namespace

void JNT4GLOBALCLK(Game& g) {
    if (g.tick != 0) {
        g.tick = 0;
        return;
    }
    if (start_menu_press_nt4(g)) {
        menu_pass(g);
        return;
    }
    g.JXPIGNORE = 0;
    press_caption_buttons(g, {.buttons = kCaptionButtons, .reread_active = false});
    taskbar_band(g);
    const bool taken = g.JXPIGNORE == kTaken;
    const bool guard = modal(g);
    if (guard || taken) g.JXPIGNORE = 0;
    else activate_and_drag(g);
    const int active = g.JXPWactive;
    if (active == -1) desktop_icons(g);
    if (g.JXPIGNORE == kInsideWindow) window_press(g);
    menu_pass(g);
    // A window that a caption button, the taskbar, an icon, a window's own
    // button or a menu row made active with this very press stays active,
    // wherever the press lay; only a press that left the focus where it was
    // deactivates by landing beside every window.
    const bool focus_moved = taken || g.JXPWactive != active;
    if (guard || focus_moved) g.JXPIGNORE = 0;
    else deactivate(g);
}

}  // namespace rd
