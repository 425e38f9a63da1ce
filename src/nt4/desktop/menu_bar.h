// The menu-bar labels of the NT 4.0 window being drawn (`window`): pictures of
// a menu bar, of which only the card game's "Game" and "Help" and the clock's
// "Settings" open menus; those show a highlight while their menu is open.
#pragma once

namespace rd {

struct Game;

// The ids of the menus the labels open (JXPOPENMENU).
inline constexpr int kGameMenuNt4 = 7;
inline constexpr int kHelpMenuNt4 = 8;
inline constexpr int kClockSettingsMenuNt4 = 10;

// Draws the labels of `window` on one line in msans7, each highlighted while
// its menu is the open first-level menu (whichever window opened it).
void JNT4WM(Game& g);

}  // namespace rd
