// The right press on the XP desktop: the taskbar band's menu, the Start
// menu closing when the press lies outside it and its cascades, the desktop
// menu on the bare desktop, and the active window's own right-press action.
#pragma once

namespace rd {

struct Game;

void JXPGLOBALRCLK(Game& g);

}  // namespace rd
