/*
 * Binds the 95 pop-up menus to the shared menu engine. One constant set joins the look, the
 * placement rows, the row filler J95MD and the command runner J95MCBANK, and each function here
 * passes that set on with its own arguments. Painting, press resolving and the pointer test
 * therefore work from the same placement rows, so a changed row must suit all three. The (table,
 * selector) pair doesn't follow from the id: id 1 uses (0, 2), id 6 uses (1, 1). The count of 23
 * is asserted, so adding a row means raising it.
 */
#include "ed95/shell/menus.h"

#include <iterator>

#include "core/game.h"
#include "core/hit_test.h"
#include "family/classic/window_menus.h"
#include "ed95/shell/command_bank.h"
#include "ed95/shell/menu_tables.h"

namespace rd {

namespace {

// clang-format off
constexpr MenuPlace kMenuPlaces[] = {
    {.id = 1,    .rows = 9,  .anchor = MenuAnchor::AskedFor,     .x = 0,   .y = 0,   .width = 95,  .selector = 2,  .table = 0},
    {.id = 2,    .rows = 15, .anchor = MenuAnchor::Screen,       .x = 20,  .y = 45,  .width = 100, .selector = 3,  .table = 0},
    {.id = 3,    .rows = 6,  .anchor = MenuAnchor::Screen,       .x = 20,  .y = 45,  .width = 120, .selector = 4,  .table = 0},
    {.id = 4,    .rows = 5,  .anchor = MenuAnchor::Screen,       .x = 20,  .y = 45,  .width = 135, .selector = 5,  .table = 0},
    {.id = 5,    .rows = 3,  .anchor = MenuAnchor::Screen,       .x = 20,  .y = 45,  .width = 150, .selector = 6,  .table = 0},
    {.id = 6,    .rows = 8,  .anchor = MenuAnchor::Screen,       .x = 20,  .y = 45,  .width = 100, .selector = 1,  .table = 1},
    {.id = 7,    .rows = 7,  .anchor = MenuAnchor::ActiveWindow, .x = 4,   .y = 34,  .width = 70,  .selector = 1,  .table = 11},
    {.id = 8,    .rows = 3,  .anchor = MenuAnchor::ActiveWindow, .x = 39,  .y = 34,  .width = 90,  .selector = 2,  .table = 11},
    {.id = 9,    .rows = 6,  .anchor = MenuAnchor::Screen,       .x = 20,  .y = 45,  .width = 100, .selector = 1,  .table = 0},
    {.id = 999,  .rows = 9,  .anchor = MenuAnchor::AskedFor,     .x = 0,   .y = 0,   .width = 105, .selector = 3,  .table = 1000},
    kWindowMenuPlace95,
    kTaskbarMenuPlace95,
    {.id = 1002, .rows = 9,  .anchor = MenuAnchor::Screen,       .x = 149, .y = 70,  .width = 175, .selector = 1,  .table = 1001},
    {.id = 900,  .rows = 11, .anchor = MenuAnchor::Screen,       .x = 321, .y = 70,  .width = 125, .selector = 2,  .table = 1001},
    {.id = 901,  .rows = 4,  .anchor = MenuAnchor::Screen,       .x = 236, .y = 70,  .width = 88,  .selector = 12, .table = 1001},
    {.id = 902,  .rows = 2,  .anchor = MenuAnchor::Screen,       .x = 217, .y = 95,  .width = 107, .selector = 4,  .table = 1001},
    {.id = 903,  .rows = 4,  .anchor = MenuAnchor::Screen,       .x = 197, .y = 112, .width = 127, .selector = 5,  .table = 1001},
    {.id = 904,  .rows = 2,  .anchor = MenuAnchor::Screen,       .x = 219, .y = 129, .width = 105, .selector = 6,  .table = 1001},
    {.id = 905,  .rows = 4,  .anchor = MenuAnchor::Screen,       .x = 321, .y = 95,  .width = 155, .selector = 7,  .table = 1001},
    {.id = 906,  .rows = 1,  .anchor = MenuAnchor::Screen,       .x = 321, .y = 112, .width = 65,  .selector = 8,  .table = 1001},
    {.id = 907,  .rows = 1,  .anchor = MenuAnchor::Screen,       .x = 149, .y = 109, .width = 65,  .selector = 9,  .table = 1001},
    {.id = 908,  .rows = 3,  .anchor = MenuAnchor::Screen,       .x = 149, .y = 144, .width = 84,  .selector = 10, .table = 1001},
    {.id = 909,  .rows = 1,  .anchor = MenuAnchor::Screen,       .x = 149, .y = 176, .width = 100, .selector = 11, .table = 1001},
};
// clang-format on
static_assert(std::size(kMenuPlaces) == 23);

// clang-format off
constexpr MenuSet kMenus95 = {
    .style       = &kMenuStyle95,
    .places      = kMenuPlaces,
    .fill_rows   = J95MD,
    .run_command = J95MCBANK,
};
// clang-format on

}  // namespace

// Takes place, width and row count from the caller instead of looking up an id. Selector comes
// before table here, the reverse of J95MD, and both are int, so swapped arguments still compile.
void J95MM(Game& g, int count, int x, int y, int width, int selector, int table) {
    draw_menu(g, kMenus95, count, x, y, width, selector, table);
}

// The id selects the placement row: 907 gives one row, 65 wide, at 149, 109, filled from selector
// 9 of table 1001. The Start menu holds 1002, 907, 908 and 909 in its own rows, so renumbering one
// here means changing it there.
void J95MO(Game& g, int id) { draw_placed_menu(g, kMenus95, id); }

// The level stays unnamed and unread, so an id resolves alike wherever it was found open.
void J95MCLK(Game& g, int id, int) { resolve_menu_press(g, kMenus95, id); }

// The second argument picks the engine's overload, so this is not a call to itself.
bool pointer_on_open_menu(Game& g) { return pointer_on_open_menu(g, kMenus95); }

}  // namespace rd
