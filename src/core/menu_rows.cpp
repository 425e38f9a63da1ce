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
    g.MenuItemTable::clear();
    const auto it = std::find_if(tables.begin(), tables.end(),
                                 [&](const MenuTable& t) { return t.table == table && t.selector == selector; });
    if (it == tables.end()) return nullptr;
    for (int i = 0; i < static_cast<int>(it->rows.size()); ++i) {
        const MenuRow& r = it->rows[static_cast<size_t>(i)];
        g.JXPMDTXT[i] = r.text;
        g.JXPMDACT[i] = r.enabled;
        g.JXPMDGTO[i] = r.command;
        g.JXPMDSCT[i] = r.shortcut;
        g.JXPMDI[i] = r.icon;
    }
    return &*it;
}

void window_menu_state(Game& g) {
    const int w = g.JXPMWin;
    const bool known = w >= 0 && w < kWindows;
    const bool minimised = known && g.W31MZ[w] == 1;
    const bool maximised = known && g.W31MX[w] == 1;
    if (minimised) set_row(g, kRestoreRow, true, kCommandRestoreMinimised);
    else set_row(g, kRestoreRow, maximised, kCommandRestoreMaximised);
    set_row(g, kMinimiseRow, !minimised, kCommandMinimise);
    set_row(g, kMaximiseRow, minimised || !maximised, kCommandMaximise);
}

}  // namespace rd
