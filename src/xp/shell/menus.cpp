/*
 * Places, styles and draws the XP menus on the shared menu engine, and picks the style that a
 * press is resolved with. A menu id leads to its entry in kMenuPlaces, that entry's table number
 * chooses between the drop-down look and the Start menu's cascade look, and the chosen MenuSet
 * gives the engine the style, the places, the row filler JXPMD and the command runner JXPMCBANK.
 * Drawing by id and pressing both go through xp_menu_set, so they agree on the style.
 */
#include "xp/shell/menus.h"

#include <algorithm>
#include <iterator>

#include "core/game.h"
#include "core/menu_layout.h"
#include "xp/look/look_xp.h"
#include "xp/shell/command_bank.h"
#include "xp/shell/menu_tables.h"

namespace rd {

namespace {

using namespace look_xp;

// A table number, not a menu id, though the ranges overlap: id 1001 is the taskbar menu in table
// 1000, while the programs menu is id 1002 in table 1001.
constexpr int kStartTable = 1001;

// clang-format off
constexpr MenuPlace kMenuPlaces[] = {
    {.id = 1,    .rows = 12, .anchor = MenuAnchor::Screen,       .x = 20,  .y = 45,  .width = 150, .selector = 2, .table = 0},
    {.id = 2,    .rows = 15, .anchor = MenuAnchor::Screen,       .x = 20,  .y = 45,  .width = 100, .selector = 3, .table = 0},
    {.id = 3,    .rows = 5,  .anchor = MenuAnchor::Screen,       .x = 20,  .y = 45,  .width = 120, .selector = 4, .table = 0},
    {.id = 4,    .rows = 5,  .anchor = MenuAnchor::Screen,       .x = 20,  .y = 45,  .width = 135, .selector = 5, .table = 0},
    {.id = 5,    .rows = 3,  .anchor = MenuAnchor::Screen,       .x = 20,  .y = 45,  .width = 150, .selector = 6, .table = 0},
    {.id = 6,    .rows = 8,  .anchor = MenuAnchor::Screen,       .x = 20,  .y = 45,  .width = 100, .selector = 1, .table = 1},
    {.id = 7,    .rows = 7,  .anchor = MenuAnchor::ActiveWindow, .x = 6,   .y = 37,  .width = 100, .selector = 1, .table = 11},
    {.id = 8,    .rows = 5,  .anchor = MenuAnchor::ActiveWindow, .x = 40,  .y = 37,  .width = 150, .selector = 2, .table = 11},
    {.id = 9,    .rows = 6,  .anchor = MenuAnchor::Screen,       .x = 20,  .y = 45,  .width = 100, .selector = 1, .table = 0},
    {.id = 999,  .rows = 9,  .anchor = MenuAnchor::AskedFor,     .x = 0,   .y = 0,   .width = 105, .selector = 3, .table = 1000},
    {.id = 1000, .rows = 7,  .anchor = MenuAnchor::AskedFor,     .x = 0,   .y = 0,   .width = 150, .selector = 1, .table = 1000},
    {.id = 1001, .rows = 11, .anchor = MenuAnchor::AskedFor,     .x = 0,   .y = 0,   .width = 150, .selector = 2, .table = 1000},
    {.id = 1002, .rows = 14, .anchor = MenuAnchor::Screen,       .x = 109, .y = 163, .width = 175, .selector = 1, .table = 1001},
    {.id = 900,  .rows = 15, .anchor = MenuAnchor::Screen,       .x = 284, .y = 152, .width = 175, .selector = 2, .table = 1001},
    {.id = 901,  .rows = 11, .anchor = MenuAnchor::Screen,       .x = 284, .y = 211, .width = 175, .selector = 3, .table = 1001},
    {.id = 902,  .rows = 1,  .anchor = MenuAnchor::Screen,       .x = 284, .y = 235, .width = 60,  .selector = 4, .table = 1001},
    {.id = 903,  .rows = 5,  .anchor = MenuAnchor::Screen,       .x = 172, .y = 152, .width = 112, .selector = 5, .table = 1001},
    {.id = 904,  .rows = 5,  .anchor = MenuAnchor::Screen,       .x = 132, .y = 166, .width = 152, .selector = 6, .table = 1001},
    {.id = 905,  .rows = 3,  .anchor = MenuAnchor::Screen,       .x = 166, .y = 179, .width = 118, .selector = 7, .table = 1001},
    {.id = 906,  .rows = 9,  .anchor = MenuAnchor::Screen,       .x = 121, .y = 192, .width = 163, .selector = 8, .table = 1001},
    {.id = 907,  .rows = 1,  .anchor = MenuAnchor::Screen,       .x = 228, .y = 119, .width = 60,  .selector = 4, .table = 1001},
};
// clang-format on
static_assert(std::size(kMenuPlaces) == 21);

// The window menu's Restore, Minimize, Maximize and Close glyphs light up.
constexpr int kLitIcons[] = {32, 35, 38, 40};

// A grey border round the white face.
void drop_down_frame(Game& g, int x, int y, int w, int h) {
    // The corners given are the outermost pixels, hence the - 1: with x 20 and w 100 the border
    // spans 20 to 119 and the face 21 to 118. The face is painted over the border's fill, so the
    // order matters.
    g.cv.rect_colour(x, y, x + w - 1, y + h - 1, kMenuEdge);
    g.cv.rect_colour(x + 1, y + 1, x + w - 2, y + h - 2, kWhite);
}

// The Start menu's blue edge round the white face, a pale strip down its left.
void cascade_frame(Game& g, int x, int y, int w, int h) {
    g.cv.rect_colour(x, y, x + w - 1, y + h - 1, kStartEdge);
    g.cv.rect_colour(x + 1, y + 1, x + w - 2, y + h - 2, kWhite);
    // One pixel wide, and drawn last because it lies on the white face.
    g.cv.rect_colour(x + 1, y + 1, x + 1, y + h - 2, make_colour(214, 223, 247));
}

// Rows walk from 3 px below the top, 13 px a row and 4 a separator; a row
// answers the raw pointer from 8 px above its top to 8 above its bottom, so
// under the tip it answers on the row as drawn.
constexpr MenuStyle style(bool cascade) {
    // Makes room for the strip at the left. Text, icon and mark move by it (text from 18 to 22),
    // while the arrow and shortcut are measured from the right edge and stay put.
    const int dx = cascade ? 4 : 0;
    // The row heights and hit offsets must not depend on cascade, because pointer_on_open_menu_xp
    // tests both looks with the drop-down style. In the card game's menu, Deal starts at 3, the
    // separator at 16 and Undo at 20; Deal answers the raw pointer from 5 px above the menu's top
    // to 8 below it.
    return {
        .first_row           = 3,
        .text_row            = 13,
        .separator_row       = 4,
        .padding             = 5,
        .hit_top             = -8,
        .hit_bottom          = -8,
        .painter_dead_while_level_three = cascade,
        .hover_opens_levels  = cascade,
        .frame               = cascade ? cascade_frame : drop_down_frame,
        .font                = "sans7",
        .glyphs              = "JXPMMI1",
        .arrow_glyph         = 0,
        .mark_glyph          = 2,
        .icons               = "JXPwindow_baricon1",
        .highlight_colour    = kMenuBlue,
        .highlight           = cascade ? Rect{.x1 = 6, .y1 = -2, .x2 = -2, .y2 = 13} : Rect{.x1 = 3, .y1 = 0, .x2 = -4, .y2 = 11},
        .text_colour         = kBlack,
        .lit_text_colour     = kWhite,
        .greyed_colour       = kGreyText,
        .lit_greyed_colour   = kGreyText,
        .text                = {.x = 18 + dx, .y = 1},
        .icon                = {.x = 4 + dx, .y = -1},
        .mark                = {.x = 4 + dx, .y = 2},
        .arrow_from_right    = {.x = 12, .y = 1},
        .shortcut_from_right = {.x = 40, .y = 1},
        .separator_lines     = {{.dy = 0, .colour = kGreyText}, {}},
        .fading_separator    = cascade,
        .lit_icons           = kLitIcons,
    };
}

// Named constants at namespace scope, since the menu sets below keep their addresses.
constexpr MenuStyle kDropDownStyle = style(false);
constexpr MenuStyle kCascadeStyle = style(true);

// clang-format off
constexpr MenuSet kDropDowns = {.style = &kDropDownStyle, .places = kMenuPlaces, .fill_rows = JXPMD, .run_command = JXPMCBANK};
// Differs from kDropDowns in the style alone.
constexpr MenuSet kCascades  = {.style = &kCascadeStyle,  .places = kMenuPlaces, .fill_rows = JXPMD, .run_command = JXPMCBANK};
// clang-format on

const MenuSet& set_of_table(int table) { return table == kStartTable ? kCascades : kDropDowns; }

// Gives null for an id without a place. The first match wins, so ids in kMenuPlaces must stay
// unique.
const MenuPlace* find_place(int id) {
    const auto it = std::find_if(std::begin(kMenuPlaces), std::end(kMenuPlaces), [id](const MenuPlace& p) { return p.id == id; });
    return it == std::end(kMenuPlaces) ? nullptr : &*it;
}

}  // namespace

// An id without a place counts as table 0 and gets the drop-downs, so the result is a valid set
// for any id. For example, 900 lies in table 1001 and gets the cascades, and 1000 lies in table
// 1000 and gets the drop-downs.
const MenuSet& xp_menu_set(int id) {
    const MenuPlace* p = find_place(id);
    return set_of_table(p ? p->table : 0);
}

// Position, width and row count come from the id's entry in kMenuPlaces.
void JXPMO(Game& g, int id) { draw_placed_menu(g, xp_menu_set(id), id); }

// Takes the place from the caller instead of kMenuPlaces, and uses the drop-down look whatever the
// table, even 1001. The count is passed on as given, so it must match the rows of (table,
// selector).
void JXPMM(Game& g, int count, int x, int y, int width, int selector, int table) {
    draw_menu(g, kDropDowns, count, x, y, width, selector, table);
}

// The same as JXPMM in the cascade look; here too the table does not choose the style.
void JXPMIM(Game& g, int count, int x, int y, int width, int selector, int table) {
    draw_menu(g, kCascades, count, x, y, width, selector, table);
}

bool pointer_on_open_menu_xp(Game& g) {
    // The engine tests every open level with the one style it is given; both
    // looks lay their rows out alike.
    return pointer_on_open_menu(g, kDropDowns);
}

}  // namespace rd
