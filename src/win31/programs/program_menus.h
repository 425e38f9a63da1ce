// The menu bars and drop-down menus of the 3.1 programs, as data: each menu's
// label and where it stands, its title band, its box, its shortcut column and
// its rows ("-" is the separator in the gap above the next row, and takes no
// row of its own). A row's command is what choosing it does; a row without
// one only closes the menu. Rows greyed or checked by the program's state
// say so through the program's conditions.
#pragma once
#include <span>
#include <string_view>

#include "core/menu_rows.h"

namespace rd {

struct Game;

// What choosing a row does, beyond closing the menu.
enum class ProgramRow31 : int {
    CloseMenu = 0,
    Exit,               // closes the program's window
    CopyDisplay,        // Calculator: the display into its clipboard
    PasteNumber,        // Calculator: a number on the clipboard, key by key
    AnalogFace,         // Clock: J31clockm 1
    DigitalFace,        // Clock: J31clockm 0
    ToggleSeconds,      // Clock: J31clockss
    ToggleDate,         // Clock: J31clocksd
};

// A menu of a program's menu bar. Places are offsets from the window's
// origin; the rows stand at y line + 2 + 15 i below the menu-bar line, their
// text at box_x + 12.
struct Menu31 {
    std::string_view label;
    int label_x;
    int title_x, title_w;       // the title band, 14 px high, while the menu is open
    int box_x, box_w, box_h;  // the outlined box below the menu-bar line
    int shortcut_x;           // 0: no row has a shortcut
    std::span<const MenuRow> rows;
    int mark_x = 0;           // 0: the check marks stand at box_x + 3
};

inline constexpr int kMenuTextDx31 = 12;
inline constexpr int kMenuMarkDx31 = 3;
inline constexpr int kMenuRowPitch31 = 15;
inline constexpr int kMenuBandH31 = 14;

// A program window's menus and what of them its state decides.
struct ProgramMenus31 {
    int window;
    std::span<const Menu31> menus;  // J31menuv1 1 is the first
    // Rows greyed or checked while the state says so (row counted from 0,
    // separators not counted); nullptr where no row depends on the state.
    bool (*greyed_now)(const Game& g, int menu, int row) = nullptr;
    bool (*checked_now)(const Game& g, int menu, int row) = nullptr;
};

// The menus of program window w; nullptr for a window without drop-downs here.
const ProgramMenus31* program_menus31(int w);

// Menu `menu` (from 1) of w; nullptr for a number it does not have.
const Menu31* program_menu31(int w, int menu);

// Row `row` (from 0, separators skipped) of a menu; nullptr past its last.
const MenuRow* menu_row31(const Menu31& m, int row);
// How many rows a menu has, separators not counted.
int menu_row_count31(const Menu31& m);
// Whether a separator lies in the gap above row `row`.
bool separator_above31(const Menu31& m, int row);

// Whether row `row` of w's menu `menu` is greyed or checked now.
bool menu_row_greyed31(const Game& g, int w, int menu, int row);
bool menu_row_checked31(const Game& g, int w, int menu, int row);

}  // namespace rd
