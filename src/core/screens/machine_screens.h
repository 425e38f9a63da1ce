// The painters, press handlers and key handlers of the machine's own screens,
// one file each; the controller's screen table calls them by level
// (machine_table.h says which level is which screen). A painter runs once per
// frame and moves its screen on when its time is up.
#pragma once
#include <vector>

#include "platform/input.h"

namespace rd {

struct Game;

void paint_power_on(Game& g);
void press_power_on(Game& g);
void key_power_on(Game& g, Key k);

// The highlight and the pointer's last place, as a screen is entered.
void place_boot_highlight(Game& g);
void paint_boot_manager(Game& g);
void press_boot_manager(Game& g);
void key_boot_manager(Game& g, Key k);

void paint_restart(Game& g);

void paint_power_off(Game& g);
void press_power_off(Game& g);
void key_power_off(Game& g, Key k);

void paint_loading(Game& g);

// The editions whose setup media the chooser shows, in the order of the
// catalogue: every edition it holds whose setup is built.
std::vector<int> offered_setup_media(const Game& g);

void place_chooser_highlight(Game& g);
void paint_setup_chooser(Game& g);
void press_setup_chooser(Game& g);
void key_setup_chooser(Game& g, Key k);

}  // namespace rd
