/*
 * Copies a menu's rows into the row table held in Game, testing each row's conditions against the
 * state at that moment, and sets three rows of the window menu to suit the window in JXPMWin. Both
 * fills clear the table first, so window_menu_state has to run after a fill or its rows are wiped.
 */
#include "core/menu_rows.h"

#include <algorithm>

#include "core/game.h"
#include "core/window_menu.h"

namespace rd {

namespace {

constexpr int kRestoreRow = 0, kMinimiseRow = 3, kMaximiseRow = 4;

void set_row(Game& g, int row, bool enabled, int command) {
    g.JXPMDACT[row] = enabled ? 1 : 0;
    g.JXPMDGTO[row] = enabled ? command : 0;
}

}  // namespace

const MenuTable* fill_menu_rows(Game& g, std::span<const MenuTable> tables, int table, int selector) {
    const auto it = std::find_if(tables.begin(), tables.end(),
                                 [&](const MenuTable& t) { return t.table == table && t.selector == selector; });
    if (it == tables.end()) {
        g.MenuItemTable::clear();
        return nullptr;
    }
    fill_menu_rows(g, it->rows);
    return &*it;
}

void fill_menu_rows(Game& g, std::span<const MenuRow> rows) {
    g.MenuItemTable::clear();
    for (int i = 0; i < static_cast<int>(std::min(rows.size(), static_cast<size_t>(kMenuRows))); ++i) {
        const MenuRow& r = rows[static_cast<size_t>(i)];
        const bool greyed_now = r.greyed_when && r.greyed_when(g);
        g.JXPMDTXT[i] = r.text;
        g.JXPMDACT[i] = greyed_now ? kGreyed : r.enabled;
        g.JXPMDGTO[i] = greyed_now ? 0 : r.command;
        g.JXPMDSCT[i] = r.shortcut;
        g.JXPMDI[i] = r.marked_when && r.marked_when(g) ? kMark : r.icon;
    }
}

void window_menu_state(Game& g) {
    const int w = g.JXPMWin;
    const bool known = w >= 0 && w < kWindows;
    const bool minimised = known && g.W31MZ[w] == 1;
    const bool maximised = known && g.W31MX[w] == 1;
    // Minimised wins over maximised: with both flags set, Restore carries kCommandRestoreMinimised
    // and Maximise stays enabled. A window that is only maximised gets kCommandRestoreMaximised
    // and a greyed Maximise.
    if (minimised) set_row(g, kRestoreRow, true, kCommandRestoreMinimised);
    else set_row(g, kRestoreRow, maximised, kCommandRestoreMaximised);
    set_row(g, kMinimiseRow, !minimised, kCommandMinimise);
    set_row(g, kMaximiseRow, minimised || !maximised, kCommandMaximise);
}

}  // namespace rd
