// The drop-down menus every desktop edition shows, laid out, drawn and
// resolved by one engine on the edition's data: its placement table, its
// look and answering rules (MenuStyle), its row tables and its command bank.
// One walk of the rows yields their rectangles; the painter, the click
// resolver and the hover test all use it.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "core/state/menu_item_table.h"
#include "platform/rect.h"

namespace rd {

struct Game;

// Where a menu's corner comes from.
enum class MenuAnchor {
    Screen,        // x, y on the screen
    AskedFor,      // JXPMWinX, JXPMWinY, set by the menu's opener
    ActiveWindow,  // x, y from the active window's corner
};

// One row of an edition's placement table.
struct MenuPlace {
    int id;
    int rows;
    MenuAnchor anchor;
    int x, y;
    int width;
    int selector;
    int table;
};

// A point from a row's top left, or with x from the menu's right edge.
struct MenuOffset {
    int x, y;
};

// One line of a separator, dy below its row's top; a negative colour draws none.
struct MenuLine {
    int dy = 0;
    int colour = -1;
};

struct MenuStyle {
    // Layout: the first row's offset below the menu's top, the height of a row
    // with text and of a separator ("-"; a row with empty text takes none),
    // and what the frame has beyond its rows (empty rows count as text rows).
    int first_row;
    int text_row;
    int separator_row;
    int padding;

    // A row answers the pointer strictly inside x + 1 .. x + width and its top
    // and bottom moved by hit_top and hit_bottom; the frame answers inside its
    // box moved the same way.
    int hit_top;
    int hit_bottom;
    // While a level-3 menu is open, the rows of a menu with selector 1 neither
    // light up nor take a press; an edition may keep its painter lighting them.
    bool painter_dead_while_level_three = true;
    bool resolver_dead_while_level_three = true;
    // Whether resting on a row opens and closes cascade levels.
    bool hover_opens_levels = true;

    // Drawing.
    void (*frame)(Game& g, int x, int y, int w, int h);
    const char* font;
    const char* glyphs;       // arrow frame, mark frame; each lit look the next frame
    int arrow_glyph, mark_glyph;
    const char* icons;        // row icons by frame number
    int highlight_colour;
    Rect highlight;           // x1 from the left, x2 from the right edge, y from the row's top; corners included
    int text_colour, lit_text_colour;
    int greyed_colour, lit_greyed_colour;
    int greyed_shadow = -1;   // the embossed copy under a greyed row, one pixel right and down; -1 none
    MenuOffset text, icon, mark, arrow_from_right, shortcut_from_right;
    MenuLine separator_lines[2];
    // A separator of one line shading from its colour in the middle to white
    // at both ends, in place of separator_lines.
    bool fading_separator = false;
    // Icon frames whose next frame is their lit look.
    std::span<const int> lit_icons = {};
    // Separators run from separator_left px inside the left edge to
    // separator_right px inside the right.
    int separator_left = 2, separator_right = 4;
    // Whether the lit look of the arrow and the mark is the glyph's next frame.
    bool lit_glyphs = true;
    // The row lit: the one under the pointer or, when given, the text row this
    // names (counted from 0, separators not counted); any other number lights none.
    int (*lit_row)(const Game& g) = nullptr;
};

// What one menu shows besides its rows: the band over its title on the menu
// bar with the title again in the lit text colour over it, and where its
// shortcuts stand.
struct MenuExtras {
    Rect title_band{};          // empty: no band
    std::string_view title{};
    MenuOffset title_text{};    // from the band's top left
    int shortcut_x = -1;        // from the menu's left edge; -1 the style's place from the right
    int mark_x = -1;            // the check marks' x from the menu's left edge; -1 the style's
    int height = 0;             // the frame's height; 0 what its rows take
};

// An edition's menus.
struct MenuSet {
    const MenuStyle* style;
    std::span<const MenuPlace> places;
    void (*fill_rows)(Game& g, int table, int selector);  // the MenuItemTable of (table, selector)
    void (*run_command)(Game& g, int command);
};

// The rows of a menu as laid out: the drawn box of every row with text or
// separator, in order.
struct MenuRowBox {
    int row;
    bool separator;
    Rect drawn;
};
struct MenuLayout {
    int height = 0;  // the frame's
    int boxes = 0;
    std::array<MenuRowBox, kMenuRows> box{};
};

// Lays out the first `count` rows of the MenuItemTable (never past its end).
MenuLayout lay_out_menu(const Game& g, const MenuStyle& s, int count, int x, int y, int width);
// The box a row answers in, and the frame's.
Rect row_hit_band(const MenuStyle& s, const Rect& drawn);
Rect frame_hit_band(const MenuStyle& s, int x, int y, int width, int height);

// The text row (from 0, separators not counted) under the pointer, or -1.
int text_row_under_pointer(const Game& g, const MenuStyle& s, const MenuLayout& lay);

// Fills the rows of (table, selector), lays them out at x, y and answers the
// text row under the pointer, or -1: the walk that a painter lighting its
// rows from the state and the press on such a menu share.
int menu_row_under_pointer(Game& g, const MenuSet& m, int count, int x, int y, int width, int selector, int table);
// The same walk, then the command of that row; false when the pointer is on
// no text row. A greyed row carries no command.
bool press_menu_rows(Game& g, const MenuSet& m, int count, int x, int y, int width, int selector, int table);

// Fills the layout registers and the rows, draws the menu and applies the
// hover rules (the painter of an edition's menus).
void draw_menu(Game& g, const MenuSet& m, int count, int x, int y, int width, int selector, int table,
               const MenuExtras& extras = {});
// Draws menu `id` where the placement table puts it; nothing for an id
// without a row or without a place now.
void draw_placed_menu(Game& g, const MenuSet& m, int id);
// Resolves the current left press against open menu `id`: lays it out again,
// runs the command of the row under the pointer and closes every level. An id
// without a row changes nothing.
void resolve_menu_press(Game& g, const MenuSet& m, int id);
// The same without closing any level; false for an id without a row.
bool run_menu_press(Game& g, const MenuSet& m, int id);
// Whether the pointer lies on one of the open menu levels as they lie now.
bool pointer_on_open_menu(Game& g, const MenuSet& m);

// Closes all three levels of the pop-up menus.
void close_menu_levels(Game& g);

// The Start menu's cascade commands of the 95 and Vista banks, 900 to 906:
// 900, 905 and 906 open the second level from the Start menu's table
// (selector 1), 901 to 904 the third from the programs table (selector 2);
// every other menu stays as it is. False, and nothing changed, for any other
// number.
bool open_start_cascade(Game& g, int n);

// A press on a window's menu label: opens that menu (the dispatcher then
// skips its closing pass for this press) or, when it is open, closes it.
void press_menu_label(Game& g, int menu);

}  // namespace rd
