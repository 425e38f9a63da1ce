// The rows of an edition's drop-down menus as constexpr tables, and the one
// fill that copies a menu's rows into the row table (JXPMDTXT ...) that the
// menu layout, painter and click resolver read.
#pragma once
#include <cstddef>
#include <span>

#include "core/state/menu_item_table.h"

namespace rd {

struct Game;

// One row as the menu shows it. A greyed row carries no command.
struct MenuRow {
    const char* text;
    int enabled = 1;
    int command = 0;
    const char* shortcut = "";  // ">" opens a cascade
    int icon = -1;              // frame of the edition's menu icons, -2 the mark
    // Conditions read from the state as the rows are filled: greyed (and
    // without its command) while the first holds, marked while the second does.
    bool (*greyed_when)(const Game& g) = nullptr;
    bool (*marked_when)(const Game& g) = nullptr;
};

inline constexpr int kGreyed = 0;
inline constexpr const char* kCascade = ">";
inline constexpr int kMark = -2;

struct MenuTable {
    int table;
    int selector;
    std::span<const MenuRow> rows;
};

// Whether every menu of the tables fits the row table.
constexpr bool fits_the_row_table(std::span<const MenuTable> tables) {
    for (const MenuTable& t : tables)
        if (t.rows.size() > static_cast<size_t>(kMenuRows)) return false;
    return true;
}

// Clears the row table and fills it with the rows of (table, selector); the
// menu found, or nullptr (the row table is left empty).
const MenuTable* fill_menu_rows(Game& g, std::span<const MenuTable> tables, int table, int selector);
// Clears the row table and fills it with these rows.
void fill_menu_rows(Game& g, std::span<const MenuRow> rows);

// The window menu's Restore, Minimise and Maximise rows as the window in
// JXPMWin offers them now. A number that names no window is taken as a shown,
// normal window; the banks act on no such number.
void window_menu_state(Game& g);

}  // namespace rd
