// The window menu and the taskbar menu: the menus a right press on a taskbar
// button (or beside the buttons) and a press on a window's title icon open,
// the commands their rows hand on, and the rows the classic desktops (95,
// NT 4.0) show and Vista's desktop lays out too.
#pragma once
#include "core/editions.h"
#include "core/menu_rows.h"

namespace rd {

struct Game;

// The level-one menus, by the number JXPOPENMENU holds.
inline constexpr int kWindowMenu = 1000;
inline constexpr int kTaskbarMenu = 1001;

// Their rows in the editions' menu tables.
inline constexpr int kWindowMenuTable = 1000;
inline constexpr int kWindowMenuSelector = 1, kTaskbarMenuSelector = 2, kDesktopMenuSelector = 3;

// The commands of the window menu's rows, each acting on JXPMWin.
inline constexpr int kCommandRestoreMinimised = 1000;
inline constexpr int kCommandMinimise = 1001;
inline constexpr int kCommandMaximise = 1002;
inline constexpr int kCommandClose = 1003;
inline constexpr int kCommandRestoreMaximised = 1004;

// Carries out command n if it is one of the window menu's (true), through the
// running edition's closer; with no edition started, `stand_in` closes. A
// window closed while its menu was open is left closed: shown again it would
// have no list entry. Any other n is not the window menu's (false).
bool run_window_menu_command(Game& g, int n, WindowCloser stand_in);

// The rows of the classic window menu (table 1000, selector 1), taskbar menu
// (selector 2) and the desktop's second menu (selector 3), which XP shows too.
// clang-format off
// The Restore, Minimize and Maximize rows are set for the window's state when
// the rows are built (window_menu_state).
inline constexpr MenuRow kClassicWindowMenuRows[] = {
    {.text = "Restore"},
    {.text = "Move",     .enabled = kGreyed},
    {.text = "Size",     .enabled = kGreyed},
    {.text = "Minimize"},
    {.text = "Maximize"},
    {.text = "-"},
    {.text = "Close",    .command = kCommandClose, .shortcut = "Alt+F4"},
};
inline constexpr MenuRow kClassicTaskbarMenuRows[] = {
    {.text = "Cascade"},
    {.text = "Tile Horizontally"},
    {.text = "Tile Vertically"},
    {.text = "-"},
    {.text = "Minimize All Windows"},
    {.text = "-"},
    {.text = "Properties"},
};
inline constexpr MenuRow kClassicDesktopMenuRows[] = {
    {.text = "Arrange Icons By", .shortcut = kCascade},
    {.text = "Refresh"},
    {.text = "-"},
    {.text = "Paste",            .enabled = kGreyed},
    {.text = "Paste Shortcut",   .enabled = kGreyed},
    {.text = "-"},
    {.text = "New",              .shortcut = kCascade},
    {.text = "-"},
    {.text = "Properties"},
};
// clang-format on

// Fills the MenuItemTable with the classic window menu (for the window in
// JXPMWin as it is now), taskbar menu or desktop menu when (table, selector)
// names one of them; false, with the rows reset, for any other pair.
bool fill_classic_window_menus(Game& g, int table, int selector);

}  // namespace rd
