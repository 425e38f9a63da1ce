// The XP desktop's left press, settled in a fixed order: the active window's
// caption buttons, title-bar icon, task pane and toolbar (the last two only
// recorded for their painters), the taskbar band (recorded for the buttons),
// activating the window under the pointer and picking a window up or
// dropping it by its title strip, the pressed window's own handler, and last
// the open menus, which every press not marked by `tick` closes.
#pragma once

namespace rd {

struct Game;

void JXPGLOBALCLK(Game& g);

}  // namespace rd
