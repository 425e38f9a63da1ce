// The XP menu-bar labels: the row of menu titles under a window's title bar,
// with the open Game or Help title of the games highlighted.
#pragma once

namespace rd {

struct Game;

// The games' menus, by the id of the open level-1 menu.
inline constexpr int kGameMenuXp = 7;
inline constexpr int kHelpMenuXp = 8;

// Draws the labels of the window in `window`.
void JXPWM(Game& g);

}  // namespace rd
