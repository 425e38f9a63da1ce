#include "vista/shell/desktop_click.h"

#include <limits>

#include "core/caption_press.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "core/taskbar_button.h"
#include "core/text_helpers.h"
#include "core/window_lifecycle.h"
#include "core/window_menu.h"
#include "core/window_press.h"
#include "family/classic/window_menus.h"
#include "vista/shell/descriptor.h"
#include "vista/shell/folder_clicks.h"
#include "vista/shell/lifecycle.h"
#include "vista/shell/panel_clicks.h"
#include "vista/shell/start_menu.h"
#include "vista/shell/welcome_center_clicks.h"
#include "vista/shell/window_boxes.h"

namespace rd {

namespace {

constexpr int kInsideWindow = 1, kTaken = kCaptionPressTaken;
constexpr int kExplorerBars = 1;  // XPNav: the command bar and the navigation pane

// clang-format off
struct HandlerRow {
    int w;
    WindowHandler handler;
};
constexpr HandlerRow kHandlers[] = {
    {1,  WindowHandler::WelcomeCenter},
    {0,  WindowHandler::Folder}, {2,  WindowHandler::Folder}, {10, WindowHandler::Folder}, {12, WindowHandler::Folder},
    {13, WindowHandler::Folder}, {14, WindowHandler::Folder}, {15, WindowHandler::Folder}, {17, WindowHandler::Folder},
    {23, WindowHandler::Folder}, {26, WindowHandler::Folder}, {27, WindowHandler::Folder}, {28, WindowHandler::Folder},
    {29, WindowHandler::Folder}, {31, WindowHandler::Folder}, {32, WindowHandler::Folder}, {55, WindowHandler::Folder},
    {58, WindowHandler::Folder},
    {4,  WindowHandler::Panel}, {5,  WindowHandler::Panel}, {34, WindowHandler::Panel}, {36, WindowHandler::Panel},
    {39, WindowHandler::Panel}, {41, WindowHandler::Panel}, {42, WindowHandler::Panel}, {44, WindowHandler::Panel},
    {45, WindowHandler::Panel}, {46, WindowHandler::Panel}, {47, WindowHandler::Panel},
    {30, WindowHandler::None},  // Recorded TV
};

// The caption buttons, drawn y 5..20 from the frame's top right, answer the
// pointer 10 px higher.
constexpr Rect caption_box(int left, int right) { return {-left, 5, -right, 20}; }
constexpr CaptionPress kCaptionButtons[] = {
    {.shown = &WindowTable::W31BTC,  .box = caption_box(32, 4),  .drop = kVistaCaptionDrop, .act = [](Game& g, int w) { JVIPROGCLOSER(g, w, kClose); }},
    {.shown = &WindowTable::W31BTMI, .box = caption_box(90, 62), .drop = kVistaCaptionDrop, .act = [](Game& g, int w) { JVIPROGCLOSER(g, w, kMinimise); }},
    {.shown = &WindowTable::W31BTMA, .box = caption_box(61, 33), .drop = kVistaCaptionDrop, .act = [](Game& g, int w) { toggle_maximised_in_place(g, kMaximisedVista, w); }},
};
constexpr Rect kTitleIcon = {5, 5, 20, 19};
constexpr int kCommandBarTop = 49, kCommandBarBottom = 71;  // at any x
constexpr Rect kNavigationPane = {4, 72, 105, 297};
constexpr Rect kDragStrip = {20, 0, kSX - 51, 20};
constexpr Rect kTaskbarBand = {58, 334, 390, std::numeric_limits<int>::max()};
// clang-format on

bool valid(int w) { return w >= 0 && w <= kLastWindowVista; }

bool on_frame(const Game& g, int w) { return g.W31MZ[w] == 0 && on_window_box(g, w, {0, 0, kSX, kSY}); }

bool on_drag_strip(const Game& g, int w) { return on_window_box(g, w, kDragStrip); }

// Stage 1: each test reads the window active at that moment, so after a
// close or minimise the window that took the focus answers the later ones.
void caption_hot_spots(Game& g) {
    press_caption_buttons(g, {.buttons = kCaptionButtons, .reread_active = true});
    const int a = g.JXPWactive;
    if (!valid(a)) return;
    JVIEXT(g, a);
    if (g.XPICOP >= 0 && on_window_box(g, a, kTitleIcon)) press_title_icon(g, a, kWindowMenu);
}

// Stage 2: the taskbar buttons take the press in their next drawing.
void taskbar_band(Game& g) {
    if (g.J31pmain[0] < 0 || !hit_raw(g, kTaskbarBand)) return;
    if (g.JXPClicktskb == kNoTaskbarPress) g.JXPClicktskb = kLeftTaskbarPress;
    g.JXPIGNORE = kTaken;
}

// Stage 4: the painters of the active window's bars take the press in their
// next drawing.
void bar_flags(Game& g) {
    const int a = g.JXPWactive;
    if (!valid(a)) return;
    JVIEXT(g, a);
    if (g.XPNav != kExplorerBars) return;
    const int y = g.global._posY + kWindowDrop - g.W31PY[a];
    if (y > kCommandBarTop && y < kCommandBarBottom) g.JXPClicknavb = 1;
    if (on_window_box(g, a, kNavigationPane)) g.JXPClicknavb2 = 1;
}

// Stage 6: one handler, chosen by the window the press reached; it keeps
// that window even when its commands open or close others.
void hand_over(Game& g) {
    const int w = g.JXPWactive;
    switch (window_handler_vista(w)) {
        case WindowHandler::None: break;
        case WindowHandler::Dead: screenblueadd(g); break;
        case WindowHandler::WelcomeCenter: press_welcome_center_vista(g, w); break;
        case WindowHandler::Folder: press_folder_window_vista(g, w); break;
        case WindowHandler::Panel: press_panel_window_vista(g, w); break;
    }
}

// Stage 7: the deepest open level only.
void menu_pass(Game& g) {
    if (g.tick == 1) {
        g.tick = 0;
        return;
    }
    if (g.JXPOPENMENU3 > 0) press_window_menus_95(g, g.JXPOPENMENU3);
    else if (g.JXPOPENMENU2 > 0) press_window_menus_95(g, g.JXPOPENMENU2);
    else if (g.JXPOPENMENU > 0) press_window_menus_95(g, g.JXPOPENMENU);
}

}  // namespace

WindowHandler window_handler_vista(int w) {
    if (!valid(w)) return WindowHandler::None;
    for (const HandlerRow& r : kHandlers)
        if (r.w == w) return r.handler;
    return WindowHandler::Dead;
}

void JVIGLOBALCLK(Game& g) {
    if (g.tick != 0) {
        g.tick = 0;
        return;
    }
    // An open menu lies over whatever is under it: a press on it is the
    // menu's alone (marked taken, so that no Start row beneath takes it
    // either), and one on the open Start menu its rows' alone.
    const bool on_menu = pointer_on_window_menus_95(g);
    if (!on_menu && !pointer_on_start_menu_vista(g)) {
        if (valid(g.JXPWactive)) caption_hot_spots(g);
        taskbar_band(g);
        if (g.global._program == 1) g.JXPIGNORE = kTaken;
        bar_flags(g);
        settle_window_press(g, on_frame, on_drag_strip);
        if (g.JXPIGNORE == kInsideWindow) hand_over(g);
    } else {
        g.JXPIGNORE = on_menu ? kTaken : 0;
    }
    menu_pass(g);
}

void press_right_vista(Game& g) {
    if (g.J31pmain[0] >= 0 && hit_raw(g, kTaskbarBand)) g.JXPClicktskb = kRightTaskbarPress;
}

}  // namespace rd
