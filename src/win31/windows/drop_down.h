// The drop-down menus of the 3.1 windows on the shared menu engine: the 3.1
// look as a MenuStyle, a program's menu bar as data, and the one painter and
// press of an open menu, which light and answer the same rows.
//
// A program plugs its menus in by defining a MenuBar31 in its own file (its
// labels, title bands, boxes and MenuRow tables, and what its commands do) and
// putting its address in its window's row of the table in program_menus.cpp.
#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "core/menu_layout.h"
#include "core/menu_rows.h"

namespace rd {

struct Game;

extern const MenuStyle kMenuStyle31;

// One menu of a window's menu bar, its places from the window's left.
struct DropDown31 {
    std::string_view label;
    int label_x;              // on the menu bar, and over the title band while open
    int title_x, title_w;     // the band over the label while the menu is open; a press on it opens the menu
    int box_x, box_w;         // the drop-down's box; its height follows from the rows
    int shortcut_x = -1;      // the shortcuts' x from the box's left; -1 for a menu without shortcuts
    std::span<const MenuRow> rows;
    int mark_x = -1;          // the check marks' x from the box's left; -1 the style's
    int box_h = 0;            // 0: the height its rows take
};

struct MenuBar31 {
    std::span<const DropDown31> menus;  // J31menuv1 counts them from 1
    void (*run)(Game& g, int command) = nullptr;  // what the rows' commands do; none: a row only closes its menu
};

// Window w's menu bar, or none (program_menus.cpp).
const MenuBar31* menu_bar31(int w);

// A menu as it lies now: the rows' set, its place and what it shows besides them.
struct OpenMenu31 {
    const MenuSet* set;
    int rows;
    int x, y, width;
    int table, selector;      // what the set's fill reads
    MenuExtras extras;
};

// The active window's open drop-down (J31menuv1 from 1), or none: no shown
// active window, no such menu in its bar.
std::optional<OpenMenu31> open_drop_down31(const Game& g);

// The number (from 1) of the active window's menu whose label lies under the
// pointer, or 0.
int menu_label_at31(const Game& g, int w);

// Lights the row under the pointer (J31menuv2, -1 for none) and draws the menu.
void paint_menu31(Game& g, const OpenMenu31& m);
// Runs the row under the pointer; false when the pointer is on no row.
bool press_menu31(Game& g, const OpenMenu31& m);

// Draws window w's menu-bar labels, when it has a menu bar of drop-downs.
void paint_menu_labels31(Game& g, int w);

}  // namespace rd
