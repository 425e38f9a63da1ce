// The Vista screens around the desktop (level 10): the black boot screen with
// its running bar, the Welcome screen with the user's tile (and its password
// field when the account has a password), "Preparing your desktop...",
// "Logging off" and "Shutting down"; and the Start menu's foot as it acts:
// the power button shuts down, the arrow opens the power menu with Log Off,
// Restart and Shut Down. The lock button, Switch User, Lock and Sleep only show.
#pragma once
#include "core/fixed_screen.h"
#include "vista/setup/steps.h"
#include "vista/shell/desktop.h"

namespace rd {

struct Game;

// clang-format off
// The Welcome screen's sub-state (multipurposes): signing in by itself once
// its frames have passed, or waiting for the player.
inline constexpr int kWelcomeSignsInItself = 0, kWelcomeWaits = 1;
inline constexpr int kWelcomeItselfFrames = 45;
// How the shut-down ends (multipurposes2 while shutting down).
inline constexpr int kEndPowerOff = 0, kEndRestart = 1;
// The power menu is open while multipurposes3 is this on the desktop
// (multipurposes belongs to the windows there: Purble Place's loading count).
inline constexpr int kPowerMenuOpen = 1;

inline constexpr Rect kUserTileVista      = {196, 113, 284, 183};
inline constexpr Rect kPasswordFieldVista = {180, 189, 284, 205};
inline constexpr Rect kSignInArrowVista   = {288, 189, 304, 205};
inline constexpr Rect kPowerButtonVista   = {166, 310, 192, 330};
inline constexpr Rect kPowerArrowVista    = {220, 310, 246, 330};

// The power menu's rows, raw boxes; those without a move only show.
inline constexpr int kPowerRowNone = 0, kPowerRowLogOff = 1, kPowerRowRestart = 2, kPowerRowShutDown = 3;
struct PowerRow {
    const char* label;
    Rect box;
    int action;
};
inline constexpr PowerRow kPowerRowsVista[] = {
    {"Switch User", {168, 197, 250, 213}, kPowerRowNone},
    {"Log Off",     {168, 213, 250, 229}, kPowerRowLogOff},
    {"Lock",        {168, 229, 250, 245}, kPowerRowNone},
    {"Restart",     {168, 249, 250, 265}, kPowerRowRestart},
    {"Sleep",       {168, 265, 250, 281}, kPowerRowNone},
    {"Shut Down",   {168, 285, 250, 301}, kPowerRowShutDown},
};
// clang-format on

// The Welcome screen: it signs in by itself or waits for the player.
void show_vista_welcome(Game& g, int sub_state);

// The boot screen of an installed Vista started by the boot manager.
void show_vista_boot_screen(Game& g);

// Each frame: the screens that pass by themselves.
void run_vista_logon_screens(Game& g);

void paint_vista_logon_screens(Game& g);
// Over the Start menu: the power menu while it is open.
void paint_vista_power_menu(Game& g);

// A left press on the Welcome screen, or on the open Start menu's foot and
// power menu; true when the press was theirs.
bool press_vista_logon(Game& g);
// Enter on the Welcome screen tries the typed password.
void vista_logon_enter(Game& g);

}  // namespace rd
