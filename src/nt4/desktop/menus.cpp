/*
 * Places, draws and hit-tests the pop-up menus by handing the shared menu engine a MenuSet: a
 * style, the place table, the row filler JNT4MD and the command bank. Two sets differ only in
 * style, one for ordinary menus and one with taller rows for the Start cascades. Callers name a
 * menu by id; its place gives the table number, and that number picks the set. Drawing and presses
 * choose the set the same way, so a menu answers at the row height it was drawn with.
 */
#include "nt4/desktop/menus.h"

#include <algorithm>
#include <iterator>

#include "core/game.h"
#include "core/menu_layout.h"
#include "look/bevels.h"
#include "nt4/desktop/command_bank.h"
#include "nt4/desktop/menu_tables.h"
#include "nt4/desktop/roles.h"
#include "nt4/look/look_nt4.h"

namespace rd {

namespace {

using namespace look_nt4;

// A table number, not a menu id. The id 1001 also exists, but its place names table 1000, so that
// menu gets the ordinary style.
constexpr int kStartTable = 1001;

// clang-format off
constexpr MenuPlace kMenuPlaces[] = {
    {.id = 1,    .rows = 9,  .anchor = MenuAnchor::AskedFor,     .x = 0,   .y = 0,   .width = 110, .selector = 2,  .table = 0},
    {.id = 2,    .rows = 15, .anchor = MenuAnchor::Screen,       .x = 20,  .y = 45,  .width = 100, .selector = 3,  .table = 0},
    {.id = 3,    .rows = 5,  .anchor = MenuAnchor::Screen,       .x = 20,  .y = 45,  .width = 120, .selector = 4,  .table = 0},
    {.id = 4,    .rows = 5,  .anchor = MenuAnchor::Screen,       .x = 20,  .y = 45,  .width = 135, .selector = 5,  .table = 0},
    {.id = 5,    .rows = 3,  .anchor = MenuAnchor::Screen,       .x = 20,  .y = 45,  .width = 150, .selector = 6,  .table = 0},
    {.id = 6,    .rows = 8,  .anchor = MenuAnchor::Screen,       .x = 20,  .y = 45,  .width = 100, .selector = 1,  .table = 1},
    {.id = 7,    .rows = 7,  .anchor = MenuAnchor::ActiveWindow, .x = 4,   .y = 40,  .width = 85,  .selector = 1,  .table = 11},
    {.id = 8,    .rows = 5,  .anchor = MenuAnchor::ActiveWindow, .x = 51,  .y = 40,  .width = 138, .selector = 2,  .table = 11},
    {.id = 9,    .rows = 6,  .anchor = MenuAnchor::Screen,       .x = 20,  .y = 45,  .width = 100, .selector = 1,  .table = 0},
    {.id = 10,   .rows = 12, .anchor = MenuAnchor::ActiveWindow, .x = 4,   .y = 40,  .width = 107, .selector = 1,  .table = 12},
    {.id = 999,  .rows = 9,  .anchor = MenuAnchor::AskedFor,     .x = 0,   .y = 0,   .width = 105, .selector = 3,  .table = 1000},
    {.id = 1000, .rows = 7,  .anchor = MenuAnchor::AskedFor,     .x = 0,   .y = 0,   .width = 125, .selector = 1,  .table = 1000},
    {.id = 1001, .rows = 7,  .anchor = MenuAnchor::AskedFor,     .x = 0,   .y = 0,   .width = 125, .selector = 2,  .table = 1000},
    {.id = 1002, .rows = 8,  .anchor = MenuAnchor::Screen,       .x = 160, .y = 337, .width = 219, .selector = 1,  .table = 1001},
    {.id = 1003, .rows = 1,  .anchor = MenuAnchor::Screen,       .x = 160, .y = 373, .width = 127, .selector = 3,  .table = 1001},
    {.id = 1004, .rows = 3,  .anchor = MenuAnchor::Screen,       .x = 160, .y = 405, .width = 128, .selector = 10, .table = 1001},
    {.id = 1005, .rows = 2,  .anchor = MenuAnchor::Screen,       .x = 160, .y = 437, .width = 144, .selector = 11, .table = 1001},
    {.id = 900,  .rows = 16, .anchor = MenuAnchor::Screen,       .x = 373, .y = 242, .width = 151, .selector = 2,  .table = 1001},
    {.id = 901,  .rows = 1,  .anchor = MenuAnchor::Screen,       .x = 373, .y = 362, .width = 127, .selector = 3,  .table = 1001},
    {.id = 902,  .rows = 13, .anchor = MenuAnchor::Screen,       .x = 373, .y = 308, .width = 191, .selector = 7,  .table = 1001},
    {.id = 903,  .rows = 1,  .anchor = MenuAnchor::Screen,       .x = 373, .y = 481, .width = 127, .selector = 3,  .table = 1001},
    {.id = 904,  .rows = 4,  .anchor = MenuAnchor::Screen,       .x = 518, .y = 242, .width = 122, .selector = 12, .table = 1001},
    {.id = 905,  .rows = 6,  .anchor = MenuAnchor::Screen,       .x = 518, .y = 267, .width = 151, .selector = 4,  .table = 1001},
    {.id = 906,  .rows = 4,  .anchor = MenuAnchor::Screen,       .x = 518, .y = 289, .width = 137, .selector = 5,  .table = 1001},
};
// clang-format on
static_assert(std::size(kMenuPlaces) == 24);

void frame(Game& g, int x, int y, int w, int h) { draw_bevel(g.cv, Rect::sized(x, y, w, h), bevels::window_frame(kRoles)); }

// A row occupies r .. r + h from an offset r that starts one pixel above the
// box's top; it answers the raw pointer 2 px above its top down to 3 px above
// its bottom, and lights up from 4 px below its top, under the pointer's tip.
constexpr MenuStyle style(int row, MenuOffset text, MenuOffset icon, int arrow_dy) {
    // Only the row height, the text and icon offsets and the arrow's height vary between the
    // styles. The highlight runs from 4 to row + 3: at height 17 that is 4 to 20, and the next
    // row's begins at 17 + 4 = 21, so neighbouring bands meet without overlapping. A separator
    // takes 9 px whatever the row height, with its grey line directly above the white one for an
    // etched look.
    return {
        .first_row           = -1,
        .text_row            = row,
        .separator_row       = 9,
        .padding             = 6,
        .hit_top             = -2,
        .hit_bottom          = -3,
        .frame               = frame,
        .font                = "msans7",
        .glyphs              = "JXPMMI1",
        .arrow_glyph         = 0,
        .mark_glyph          = 4,
        .icons               = "JNT4minicon1",
        .highlight_colour    = kDesktopLook.selection,
        .highlight           = {.x1 = 3, .y1 = 4, .x2 = -4, .y2 = row + 3},
        .text_colour         = kBlack,
        .lit_text_colour     = kWhite,
        .greyed_colour       = kDarkGrey,
        .lit_greyed_colour   = kWhite,
        .greyed_shadow       = kWhite,
        .text                = text,
        .icon                = icon,
        .mark                = {.x = 4, .y = 7},
        .arrow_from_right    = {.x = 15, .y = arrow_dy},
        .shortcut_from_right = {.x = 40, .y = 3},
        .separator_lines     = {{.dy = 7, .colour = kWhite}, {.dy = 6, .colour = kDarkGrey}},
    };
}

constexpr MenuStyle kMenuStyle = style(17, {.x = 16, .y = 3}, {.x = 4, .y = 1}, 7);
// The fixed y values of the cascades depend on this row height of 22. Menu 901 opens level with
// the highlight of the second row of menu 1002: 337 - 1 + 22 + 4 = 362. Menu 903 belongs to the
// last row, after six text rows and a separator: 337 - 1 + 6 x 22 + 9 + 4 = 481. Menus 900 and 902
// are set by their bottom instead: 242 + 16 x 22 + 6 and 308 + 13 x 22 + 6 both give 600.
constexpr MenuStyle kStartStyle = style(22, {.x = 31, .y = 6}, {.x = 9, .y = 7}, 9);

// clang-format off
constexpr MenuSet kMenus      = {.style = &kMenuStyle,  .places = kMenuPlaces, .fill_rows = JNT4MD, .run_command = JNT4MCBANK};
// Uses the same places and callbacks as kMenus, so an id means the same menu in either set. The
// style is held by address, which works because the styles are constants with static lifetime.
constexpr MenuSet kStartMenus = {.style = &kStartStyle, .places = kMenuPlaces, .fill_rows = JNT4MD, .run_command = JNT4MCBANK};
// clang-format on

const MenuSet& set_of_table(int table) { return table == kStartTable ? kStartMenus : kMenus; }

// Searches linearly because the places are not sorted by id: 900 comes after 1005. The result
// points into the constant table and stays valid; an unknown id gives null, which callers have to
// test.
const MenuPlace* find_place(int id) {
    const auto it = std::find_if(std::begin(kMenuPlaces), std::end(kMenuPlaces), [id](const MenuPlace& p) { return p.id == id; });
    return it == std::end(kMenuPlaces) ? nullptr : &*it;
}

const MenuSet& set_of(int id) {
    const MenuPlace* p = find_place(id);
    // An unknown id falls back to table 0 and so to the ordinary set, which gives the engine a
    // valid set in every case.
    return set_of_table(p ? p->table : 0);
}

}  // namespace

void JNT4MO(Game& g, int id) { draw_placed_menu(g, set_of(id), id); }

// Draws from explicit values without consulting kMenuPlaces, so the caller must supply a count
// that matches the rows of (table, selector). The table still decides the style: 1001 gives the 22
// px rows.
void JNT4MM(Game& g, int count, int x, int y, int width, int selector, int table) {
    draw_menu(g, set_of_table(table), count, x, y, width, selector, table);
}

void JNT4MCLK(Game& g, int id, int) { resolve_menu_press(g, set_of(id), id); }

// Stores a position that keeps the whole menu on the screen when it is asked for near the right or
// bottom edge. An unknown id changes nothing, neither the rows nor the stored position.
void place_menu_nt4(Game& g, int id, int x, int y) {
    const MenuPlace* p = find_place(id);
    if (!p) return;
    // The rows must be filled before the layout, since the height depends on which of them are
    // separators. The desktop menu, id 1, has six text rows and three separators: 6 x 17 + 3 x 9 =
    // 129 px before padding, not 9 x 17 = 153.
    JNT4MD(g, p->table, p->selector);
    const int height = lay_out_menu(g, *set_of_table(p->table).style, p->rows, x, y, p->width).height;
    // Each upper limit is the screen size less the menu's size, so the far edge stops at the
    // screen's edge. std::clamp requires that limit to be at least 0, so a menu must not be larger
    // than the screen.
    g.JXPMWinX = std::clamp(x, 0, kNt4Roles.screen_w - p->width);
    g.JXPMWinY = std::clamp(y, 0, kNt4Roles.screen_h - height);
}

bool pointer_on_open_menu_nt4(Game& g) {
    // The engine tests every open level with the one style it is given: a
    // pointer on a level laid out at either row height counts.
    return pointer_on_open_menu(g, kMenus) || pointer_on_open_menu(g, kStartMenus);
}

}  // namespace rd
