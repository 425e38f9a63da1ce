// The screens of the XP desktop level around the desktop itself, on the blue
// picture of the logon: the accounts to log on with, the "welcome" while the
// settings load, "logging off..." with its "saving your settings...", and
// "Windows is shutting down...". Their timed moves and their presses.
#pragma once
#include <string_view>

#include "platform/rect.h"

namespace rd {

struct Game;

// clang-format off
inline constexpr int kLogonTilesXp = 5;
inline constexpr Rect kLogonTurnOffButtonXp = Rect::sized(10, 322, 120, 28);  // drawn: "Turn off computer"
// clang-format on

// The accounts the logon screen offers, in the order of the welcome page's
// fields; with none named, the one account the machine made for itself.
int logon_account_count(const Game& g);
std::string_view logon_account_name(const Game& g, int tile);
// The account that logged on last; the machine's first account until one does.
std::string_view logged_on_account_xp(const Game& g);
// The drawn place of tile i.
Rect logon_tile_place(int tile);

// The logon screen, or straight the "welcome" when there is only one account
// to log on with (as a first start with one name did).
void show_xp_logon(Game& g, bool even_for_one);

// The step's screen, for the steps of level 10 other than the desktop.
void paint_xp_logon_screens(Game& g);

// Each frame: the "welcome" gives way to the desktop (the start sound plays),
// logging off to the logon screen, shutting down to the dark machine or its restart.
void run_xp_logon_screens(Game& g);

// A press on the logon screen: a tile logs on; "Turn off computer" asks how.
void press_xp_logon_screen(Game& g);

}  // namespace rd
