#include "family/classic/window_menus.h"

#include "core/game.h"

namespace rd {

namespace {

constexpr MenuPlace kPlaces[] = {kWindowMenuPlace95, kTaskbarMenuPlace95};

void fill_rows(Game& g, int table, int selector) { fill_classic_window_menus(g, table, selector); }

// Greyed rows and the taskbar menu's rows carry 0, which leaves the Start
// menu open; the levels close all the same.
void run_command(Game& g, int n) {
    if (n <= 0) return;
    run_window_menu_command(g, n, nullptr);
    close_menu_levels(g);
    g.global._program = 0;
}

// clang-format off
constexpr MenuSet kWindowMenus95 = {
    .style       = &kMenuStyle95,
    .places      = kPlaces,
    .fill_rows   = fill_rows,
    .run_command = run_command,
};
// clang-format on

}  // namespace

void draw_window_menus_95(Game& g, int id) { draw_placed_menu(g, kWindowMenus95, id); }

void press_window_menus_95(Game& g, int id) { resolve_menu_press(g, kWindowMenus95, id); }

bool pointer_on_window_menus_95(Game& g) { return pointer_on_open_menu(g, kWindowMenus95); }

}  // namespace rd
