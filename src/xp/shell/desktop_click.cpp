#include "xp/shell/desktop_click.h"

#include <limits>

#include "core/caption_press.h"
#include "core/editions.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "core/taskbar_button.h"
#include "core/window_menu.h"
#include "core/window_press.h"
#include "xp/programs/calculator_clicks.h"
#include "xp/programs/card_clicks.h"
#include "xp/programs/card_dialog_clicks.h"
#include "xp/programs/mine_clicks.h"
#include "xp/programs/paint_clicks.h"
#include "xp/shell/descriptor.h"
#include "xp/shell/dialog_clicks.h"
#include "xp/shell/folder_clicks.h"
#include "xp/shell/left_pane.h"
#include "xp/shell/lifecycle.h"
#include "xp/shell/menu_click.h"
#include "xp/shell/menus.h"
#include "xp/shell/toolbar.h"
#include "xp/shell/window_frame.h"

namespace rd {

namespace {

constexpr int kInsideWindow = 1, kTaken = kCaptionPressTaken;

// The windows' own press handlers, in the two groups the dispatcher tries
// one after the other; a row without a handler takes the press and does
// nothing with it.
struct WindowPress {
    int w;
    EditionHandler press = nullptr;
};
// clang-format off
constexpr WindowPress kFirstGroup[] = {
    {.w = 16, .press = press_folder_window_xp},   // Local Disk (C:)
    {.w = 1,  .press = press_folder_window_xp},   // My Documents
    {.w = 2,  .press = press_folder_window_xp},   // My Music
    {.w = 3,  .press = press_folder_window_xp},   // My Pictures
    {.w = 4,  .press = press_folder_window_xp},   // My Sample Pictures
    {.w = 0,  .press = press_folder_window_xp},   // My Computer
    {.w = 7,  .press = [](Game& g) { press_mines_xp(g, 7); }},         // Minesweeper
    {.w = 18, .press = press_run_box_xp},         // Run
    {.w = 19, .press = press_directx_xp},         // DirectX Diagnostic Tool
    {.w = 20, .press = press_system_configuration_xp},  // System Configuration Utility
    {.w = 32, .press = press_run_error_box_xp},   // the run-error box
    {.w = 10, .press = press_system_properties_xp},  // System Properties
    {.w = 9,  .press = [](Game& g) { press_calculator_xp(g, 9); }},    // Calculator
    {.w = 13, .press = press_messenger_xp},       // Windows Messenger
    {.w = 24, .press = press_media_player_xp},    // Windows Media Player
    {.w = 17, .press = [](Game& g) { press_paint_xp(g, 17); }},        // Paint
};
// Tried with the window active after the first group: a handler there may
// have opened one of these, which takes the same press.
constexpr WindowPress kSecondGroup[] = {
    // The shared dialog's card-game variants have their own boxes.
    {.w = 14, .press = [](Game& g) { press_shared_dialog_xp(g); press_card_dialog_xp(g, 14); }},  // the shared dialog
    {.w = 8,  .press = press_about_box_xp},       // the About box
    {.w = 11, .press = [](Game& g) { press_card_board_xp(g, 11); }},   // Solitaire
};

// The shared dialog's close box passes the close code of its variant.
struct DialogClose {
    int from, to;     // MULTIP[14]
    double code;
};
constexpr DialogClose kDialogCloses[] = {
    {.from = 0,  .to = 0,  .code = 14},
    {.from = 1,  .to = 1,  .code = 14.01},
    {.from = 2,  .to = 3,  .code = 14},
    {.from = 4,  .to = 10, .code = 14.06},
    {.from = 11, .to = 11, .code = 14.11},
    {.from = 12, .to = 12, .code = 14.12},
    {.from = 13, .to = 14, .code = 14.13},
};

// A caption button's box from the frame's top right corner.
constexpr Rect caption_box(int from_right) { return Rect::sized(-from_right, kCaptionDy, kCaptionSize, kCaptionSize); }
constexpr Rect kTitleIcon = {5, 5, 20, 19};
constexpr int kPaneLeft = 4, kPaneRight = 153, kPaneTop = 87, kPaneBottom = 337;
constexpr int kToolbarTop = 39, kToolbarRightOff = 8;
constexpr int kStripLeft = 20, kStripRightOff = 57, kStripBottom = 20;
constexpr Rect kTaskbarBand = {62, 335, 402, std::numeric_limits<int>::max()};
// clang-format on

bool valid(int w) { return w >= 0 && w < kWindows; }

bool on(const Game& g, int w, int x1, int y1, int x2, int y2) {
    return hit_drawn(g, g.W31PX[w] + x1, g.W31PY[w] + y1, g.W31PX[w] + x2, g.W31PY[w] + y2);
}

bool on_caption_box(const Game& g, int w, int from_right) {
    return hit_drawn(g, caption_box(from_right).moved(g.W31PX[w] + g.W31SX[w], g.W31PY[w]));
}

bool on_body(const Game& g, int w) { return g.W31MZ[w] == 0 && on(g, w, 0, 0, g.W31SX[w], g.W31SY[w]); }

bool on_drag_strip(const Game& g, int w) { return on(g, w, kStripLeft, 0, g.W31SX[w] - kStripRightOff, kStripBottom); }

// Step 1a. Each test reads the active window afresh: after a close or a
// minimise the closer's choice takes the later tests.
// clang-format off
constexpr CaptionPress kCaptionButtons[] = {
    {.shown = &WindowTable::W31BTC,  .box = caption_box(kCaptionCloseDx), .act = [](Game& g, int w) { JXPPROGCLOSER(g, w, kClose); }},
    {.shown = &WindowTable::W31BTMI, .box = caption_box(kCaptionMinDx),   .act = [](Game& g, int w) { JXPPROGCLOSER(g, w, kMinimise); }},
    {.shown = &WindowTable::W31BTMA, .box = caption_box(kCaptionMaxDx),   .act = [](Game& g, int w) { toggle_maximised_in_place(g, kMaximisedXp, w); }},
};
// clang-format on

// Then the title icon and the task pane of the window active after them.
void caption_hot_spots(Game& g) {
    press_caption_buttons(g, {.buttons = kCaptionButtons, .reread_active = true});
    const int a = g.JXPWactive;
    if (!valid(a)) return;
    JXPWEXT(g, a);
    if (g.XPICOP >= 0 && on(g, a, kTitleIcon.x1, kTitleIcon.y1, kTitleIcon.x2, kTitleIcon.y2)) press_title_icon(g, a, kWindowMenu);
    if (explorer_window_xp(a) && pane_shown_xp(g, a)) {
        if (on(g, a, kPaneLeft, kPaneTop, kPaneRight, kPaneBottom)) g.JXPClicknavb = kPanePressXp;
        if (on(g, a, kPaneLeft, kToolbarTop, g.W31SX[a] - kToolbarRightOff, kPaneTop)) g.JXPClicknavb = kToolbarPressXp;
    }
}

// Step 1b. The press goes on to the window under the pointer. True when it
// closed the dialog.
bool shared_dialog_close(Game& g) {
    if (g.W31BTC[kSharedDialogXp] != 1 || !on_caption_box(g, kSharedDialogXp, kCaptionCloseDx)) return false;
    const double variant = g.MULTIP[kSharedDialogXp].num();
    for (const DialogClose& d : kDialogCloses)
        if (variant >= d.from && variant <= d.to) JXPPROGCLOSER(g, d.code, kClose);
    g.JXPIGNORE = kInsideWindow;
    return true;
}

// Step 2: the taskbar buttons take the press in their next drawing.
void taskbar_band(Game& g) {
    if (g.J31pmain[0] < 0 || !hit_raw(g, kTaskbarBand)) return;
    if (g.JXPClicktskb == kNoTaskbarPress) g.JXPClicktskb = kLeftTaskbarPress;
    g.JXPIGNORE = kTaken;
}

void hand_over(Game& g, std::span<const WindowPress> group) {
    const int a = g.JXPWactive;
    for (const WindowPress& p : group)
        if (p.w == a && p.press) p.press(g);
}

// Step 5: each level is read afresh, so a command of level 1 that closes
// the deeper levels leaves nothing for them.
void menu_pass(Game& g) {
    if (g.tick == 1) {
        g.tick = 0;
        return;
    }
    if (g.JXPOPENMENU > 0) JXPMCLK(g, g.JXPOPENMENU, 1);
    if (g.JXPOPENMENU2 > 0) JXPMCLK(g, g.JXPOPENMENU2, 2);
    if (g.JXPOPENMENU3 > 0) JXPMCLK(g, g.JXPOPENMENU3, 3);
}

}  // namespace

void JXPGLOBALCLK(Game& g) {
    if (g.tick == 1) {
        g.tick = 0;
        return;
    }
    // An open menu lies over whatever is under it: a press on it is the menu's alone.
    if (pointer_on_open_menu_xp(g)) {
        menu_pass(g);
        return;
    }
    const int a = g.JXPWactive;
    const bool closed_dialog = a == kSharedDialogXp && shared_dialog_close(g);
    if (valid(a) && a != kSharedDialogXp) caption_hot_spots(g);
    taskbar_band(g);
    // The window under a dialog closed by this press takes the press, but the
    // player aimed at the close box, not at that window's title bar.
    const int carried = g.J31MOV;
    settle_window_press(g, on_body, on_drag_strip);
    if (closed_dialog) g.J31MOV = carried;
    if (g.JXPIGNORE == kInsideWindow) {
        hand_over(g, kFirstGroup);
        hand_over(g, kSecondGroup);
    }
    menu_pass(g);
}

}  // namespace rd
