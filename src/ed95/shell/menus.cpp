#include "ed95/shell/menus.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/game.h"
#include "core/hit_test.h"
#include "ed95/look/look95.h"
#include "ed95/look/widgets.h"
#include "ed95/shell/command_bank.h"
#include "ed95/shell/menu_tables.h"

namespace rd {

namespace {

// Where a menu's corner comes from.
enum class Anchor {
    Screen,        // x, y on the screen
    AskedFor,      // JXPMWinX, JXPMWinY, set by the menu's opener
    ActiveWindow,  // x, y from the active window's corner
};

struct MenuPlace {
    int id;
    int rows;
    Anchor anchor;
    int x, y;
    int width;
    int selector;
    int table;
};

// clang-format off
constexpr MenuPlace kMenuPlaces[] = {
    {.id = 1,    .rows = 9,  .anchor = Anchor::AskedFor,     .x = 0,   .y = 0,   .width = 95,  .selector = 2,  .table = 0},
    {.id = 2,    .rows = 15, .anchor = Anchor::Screen,       .x = 20,  .y = 45,  .width = 100, .selector = 3,  .table = 0},
    {.id = 3,    .rows = 6,  .anchor = Anchor::Screen,       .x = 20,  .y = 45,  .width = 120, .selector = 4,  .table = 0},
    {.id = 4,    .rows = 5,  .anchor = Anchor::Screen,       .x = 20,  .y = 45,  .width = 135, .selector = 5,  .table = 0},
    {.id = 5,    .rows = 3,  .anchor = Anchor::Screen,       .x = 20,  .y = 45,  .width = 150, .selector = 6,  .table = 0},
    {.id = 6,    .rows = 8,  .anchor = Anchor::Screen,       .x = 20,  .y = 45,  .width = 100, .selector = 1,  .table = 1},
    {.id = 7,    .rows = 7,  .anchor = Anchor::ActiveWindow, .x = 4,   .y = 34,  .width = 70,  .selector = 1,  .table = 11},
    {.id = 8,    .rows = 3,  .anchor = Anchor::ActiveWindow, .x = 39,  .y = 34,  .width = 90,  .selector = 2,  .table = 11},
    {.id = 9,    .rows = 6,  .anchor = Anchor::Screen,       .x = 20,  .y = 45,  .width = 100, .selector = 1,  .table = 0},
    {.id = 999,  .rows = 9,  .anchor = Anchor::AskedFor,     .x = 0,   .y = 0,   .width = 105, .selector = 3,  .table = 1000},
    {.id = 1000, .rows = 7,  .anchor = Anchor::AskedFor,     .x = 0,   .y = 0,   .width = 125, .selector = 1,  .table = 1000},
    {.id = 1001, .rows = 7,  .anchor = Anchor::AskedFor,     .x = 0,   .y = 0,   .width = 125, .selector = 2,  .table = 1000},
    {.id = 1002, .rows = 9,  .anchor = Anchor::Screen,       .x = 149, .y = 70,  .width = 175, .selector = 1,  .table = 1001},
    {.id = 900,  .rows = 11, .anchor = Anchor::Screen,       .x = 321, .y = 70,  .width = 125, .selector = 2,  .table = 1001},
    {.id = 901,  .rows = 4,  .anchor = Anchor::Screen,       .x = 236, .y = 70,  .width = 88,  .selector = 12, .table = 1001},
    {.id = 902,  .rows = 2,  .anchor = Anchor::Screen,       .x = 217, .y = 95,  .width = 107, .selector = 4,  .table = 1001},
    {.id = 903,  .rows = 4,  .anchor = Anchor::Screen,       .x = 197, .y = 112, .width = 127, .selector = 5,  .table = 1001},
    {.id = 904,  .rows = 2,  .anchor = Anchor::Screen,       .x = 219, .y = 129, .width = 105, .selector = 6,  .table = 1001},
    {.id = 905,  .rows = 4,  .anchor = Anchor::Screen,       .x = 321, .y = 95,  .width = 155, .selector = 7,  .table = 1001},
    {.id = 906,  .rows = 1,  .anchor = Anchor::Screen,       .x = 321, .y = 112, .width = 65,  .selector = 8,  .table = 1001},
    {.id = 907,  .rows = 1,  .anchor = Anchor::Screen,       .x = 149, .y = 109, .width = 65,  .selector = 9,  .table = 1001},
    {.id = 908,  .rows = 3,  .anchor = Anchor::Screen,       .x = 149, .y = 144, .width = 84,  .selector = 10, .table = 1001},
    {.id = 909,  .rows = 1,  .anchor = Anchor::Screen,       .x = 149, .y = 176, .width = 100, .selector = 11, .table = 1001},
};
// clang-format on
static_assert(std::size(kMenuPlaces) == 23);

using namespace look95;

constexpr const char* kGlyphs = "JXPMMI1";
constexpr const char* kIcons = "J95window_baricon1";
constexpr const char* kMenuFont = "sans7";

// JXPMMI1 frames; the highlighted look is the next frame.
constexpr int kArrowGlyph = 0, kMarkGlyph = 2;

constexpr int kHighlight = 8060928;
constexpr int kMarkIcon = -2;

// A menu with this selector opens level 2 from its cascade rows and goes dead
// while a level-3 menu is open; one with the second opens level 3.
constexpr int kOpensLevelTwo = 1, kOpensLevelThree = 2;

const MenuPlace* find_place(int id) {
    const auto it = std::find_if(std::begin(kMenuPlaces), std::end(kMenuPlaces),
                                 [id](const MenuPlace& p) { return p.id == id; });
    return it == std::end(kMenuPlaces) ? nullptr : &*it;
}

bool is_separator(const std::string& text) { return text == "-"; }
bool is_text_row(const std::string& text) { return !text.empty() && !is_separator(text); }

// The height one row takes: 17 for a row with text, 4 for a separator, none
// for a row without text.
int row_height(const std::string& text) {
    if (text.empty()) return 0;
    return is_separator(text) ? kMenuSeparator : kMenuTextRow;
}

// Rows the layout may walk: never past the row table, whatever a caller asks.
int walkable_rows(int count) { return std::clamp(count, 0, kMenuRows); }

// The row under the pointer: strictly inside the menu's width and the row's
// drawn box, compared with the pointer 8 px lower (the menu rows' hit drop).
// Rows of a menu that opens level 2 are dead while a level-3 menu is open.
bool row_under_pointer(const Game& g, int x, int row_y, int width, int selector) {
    if (selector == kOpensLevelTwo && g.JXPOPENMENU3 > 0) return false;
    return hit_drawn(g, x + 1, row_y, x + width, row_y + kMenuTextRow, kMenuDrop);
}

// A greyed text that is not highlighted is embossed.
void row_text(Game& g, int x, int y, const std::string& text, bool greyed_look, int colour) {
    if (greyed_look) {
        embossed_text(g, x, y, text);
        return;
    }
    g.cv.set_colour(colour);
    g.cv.text(x, y, text);
}

// What resting the pointer on a row does to the deeper levels: a cascade row
// opens its level, a plain row closes the levels this menu opened, a row with
// a shortcut does neither.
void hover(Game& g, int selector, int command, const std::string& shortcut) {
    if (shortcut == ">") {
        if (selector == kOpensLevelTwo && g.JXPOPENMENU2 != command) J95MCBANK(g, command);
        if (selector == kOpensLevelThree && g.JXPOPENMENU3 != command) J95MCBANK(g, command);
    } else if (shortcut.empty()) {
        if (g.JXPOPENMENU2P == selector) g.JXPOPENMENU2 = 0;
        if (g.JXPOPENMENU3P == selector) g.JXPOPENMENU3 = 0;
    }
}

void draw_text_row(Game& g, int i, int x, int row_y, int width, int selector) {
    const bool lit = row_under_pointer(g, x, row_y, width, selector);
    const bool enabled = g.JXPMDACT[i] == 1;
    const bool embossed = !enabled && !lit;
    const int colour = enabled && !lit ? kBlack : kWhite;
    const std::string shortcut = g.JXPMDSCT[i];
    const bool cascade = shortcut == ">";

    if (lit) {
        g.cv.set_colour(kHighlight);
        g.cv.rect(x + 3, row_y, x + width - 4, row_y + 16);
    }
    if (!shortcut.empty() && !cascade) row_text(g, x + width - 40, row_y + 3, shortcut, embossed, colour);
    if (cascade) g.cv.sprite(kGlyphs, kArrowGlyph + (lit ? 1 : 0), x + width - 12, row_y + 1);
    if (lit) hover(g, selector, g.JXPMDGTO[i], shortcut);

    const int icon = g.JXPMDI[i];
    if (icon == kMarkIcon) g.cv.sprite(kGlyphs, kMarkGlyph + (lit ? 1 : 0), x + 4, row_y + 2);
    else if (icon >= 0) g.cv.sprite(kIcons, icon, x + 4, row_y + 1);

    row_text(g, x + 23, row_y + 3, g.JXPMDTXT[i], embossed, colour);
}

void draw_separator(Game& g, int x, int row_y, int width) {
    g.cv.set_colour(kWhite);
    g.cv.rect(x + 2, row_y + 1, x + width - 4, row_y + 1);
    g.cv.set_colour(kGrey);
    g.cv.rect(x + 2, row_y, x + width - 4, row_y);
}

// Walks the rows just laid out as the painter did and runs the command of
// the row under the pointer, whatever its enabled flag.
void run_row_under_pointer(Game& g) {
    const int x = g.mposx, y = g.mposy, width = g.mweight, selector = g.mselector;
    const int rows = walkable_rows(g.mlimit);
    int t = kMenuFirstRow;
    for (int i = 0; i < rows; ++i) {
        const std::string& text = g.JXPMDTXT[i];
        if (is_text_row(text) && row_under_pointer(g, x, y + t, width, selector)) {
            J95MCBANK(g, g.JXPMDGTO[i]);
            return;
        }
        t += row_height(text);
    }
}

}  // namespace

void J95MM(Game& g, int count, int x, int y, int width, int selector, int table) {
    g.mlimit = count;
    g.mposx = x;
    g.mposy = y;
    g.mweight = width;
    g.mselector = selector;
    g.mwindow = table;
    J95MD(g, table, selector);

    const int rows = walkable_rows(count);
    int separators = 0;
    for (int i = 0; i < rows; ++i)
        if (is_separator(g.JXPMDTXT[i])) ++separators;
    frame_bevel(g, x, y, width, menu_height(rows, separators));

    g.cv.set_font(kMenuFont);
    g.cv.set_halign(HAlign::Left);
    int t = kMenuFirstRow;
    for (int i = 0; i < rows; ++i) {
        // A hover may run a command that rewrites the rows; the rows stay as laid out above.
        const std::string& text = g.JXPMDTXT[i];
        const int height = row_height(text);
        if (is_text_row(text)) draw_text_row(g, i, x, y + t, width, selector);
        else if (is_separator(text)) draw_separator(g, x, y + t, width);
        t += height;
    }
}

namespace {

// Where menu `id` lies now; false when it has no place.
bool corner(const Game& g, const MenuPlace& p, int& x, int& y) {
    x = p.x;
    y = p.y;
    switch (p.anchor) {
        case Anchor::Screen: return true;
        case Anchor::AskedFor:
            x = g.JXPMWinX;
            y = g.JXPMWinY;
            return true;
        case Anchor::ActiveWindow: {
            // The card game's menus hang from its menu bar; with no window
            // active there is no bar to hang from.
            const int a = g.JXPWactive;
            if (a < 0 || a >= kWindows) return false;
            x += g.W31PX[a];
            y += g.W31PY[a];
            return true;
        }
    }
    return false;
}

// Lays menu `id` out and draws it; false when it has no place now.
bool place_and_draw(Game& g, int id) {
    const MenuPlace* p = find_place(id);
    int x = 0, y = 0;
    if (!p || !corner(g, *p, x, y)) return false;
    J95MM(g, p->rows, x, y, p->width, p->selector, p->table);
    return true;
}

bool pointer_on_menu(Game& g, int id) {
    const MenuPlace* p = find_place(id);
    int x = 0, y = 0;
    if (!p || !corner(g, *p, x, y)) return false;
    J95MD(g, p->table, p->selector);
    const int rows = walkable_rows(p->rows);
    int separators = 0;
    for (int i = 0; i < rows; ++i)
        if (is_separator(g.JXPMDTXT[i])) ++separators;
    return hit_drawn(g, x, y, x + p->width, y + menu_height(rows, separators), kMenuDrop);
}

}  // namespace

void J95MO(Game& g, int id) { place_and_draw(g, id); }

bool pointer_on_open_menu(Game& g) {
    for (int id : {g.JXPOPENMENU, g.JXPOPENMENU2, g.JXPOPENMENU3})
        if (id > 0 && pointer_on_menu(g, id)) return true;
    return false;
}

void J95MCLK(Game& g, int id, int) {
    // A menu that lays out nothing leaves the levels as they are.
    if (!find_place(id)) return;
    if (place_and_draw(g, id)) run_row_under_pointer(g);
    close_menu_levels(g);
}

void close_menu_levels(Game& g) {
    g.JXPOPENMENU = 0;
    g.JXPOPENMENU2 = 0;
    g.JXPOPENMENU3 = 0;
}

}  // namespace rd
