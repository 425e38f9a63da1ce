/*
 * Fills the classic window, taskbar and desktop menus from constant row tables and carries out the
 * window menu's commands. The (table, selector) pair picks the rows, and the window menu's are
 * then adapted to the window's state. A chosen command number is looked up as a closer mode and
 * handed to the closer together with JXPMWin, the window the menu was opened for.
 */
#include "core/window_menu.h"

#include <algorithm>
#include <iterator>

#include "core/game.h"
#include "core/window_lifecycle.h"
#include "core/window_lists.h"

namespace rd {

namespace {

struct WindowMenuCommand {
    int n;
    int mode;  // the closer's
};

// clang-format off
constexpr WindowMenuCommand kWindowMenuCommands[] = {
    {.n = kCommandRestoreMinimised, .mode = kRestore},
    {.n = kCommandMinimise,         .mode = kMinimise},
    {.n = kCommandMaximise,         .mode = kMaximise},
    {.n = kCommandClose,            .mode = kClose},
    {.n = kCommandRestoreMaximised, .mode = kUnmaximise},
};
// clang-format on

// clang-format off
constexpr MenuTable kClassicWindowMenuTables[] = {
    {.table = kWindowMenuTable, .selector = kWindowMenuSelector,  .rows = kClassicWindowMenuRows},
    {.table = kWindowMenuTable, .selector = kTaskbarMenuSelector, .rows = kClassicTaskbarMenuRows},
    {.table = kWindowMenuTable, .selector = kDesktopMenuSelector, .rows = kClassicDesktopMenuRows},
};
// clang-format on

}  // namespace

bool fill_classic_window_menus(Game& g, int table, int selector) {
    if (!fill_menu_rows(g, kClassicWindowMenuTables, table, selector)) return false;
    // Has to follow the fill: it adjusts rows that must already be in place.
    if (table == kWindowMenuTable && selector == kWindowMenuSelector) window_menu_state(g);
    return true;
}

bool run_window_menu_command(Game& g, int n, WindowCloser stand_in) {
    const auto it = std::find_if(std::begin(kWindowMenuCommands), std::end(kWindowMenuCommands),
                                 [n](const WindowMenuCommand& c) { return c.n == n; });
    if (it == std::end(kWindowMenuCommands)) return false;
    const int w = g.JXPMWin;
    // Still true, since the number was the window menu's even though no listed window is left to
    // act on.
    if (w < 0 || w >= kWindows || !is_listed(g, w)) return true;
    // stand_in counts only while no edition is set; an edition whose closer is null does nothing,
    // and the command still counts as handled.
    const WindowCloser closer = g.edition ? g.edition->window_closer : stand_in;
    if (closer) closer(g, w, it->mode);
    return true;
}

}  // namespace rd
