// The Vista Sidebar down the right edge of the desktop with its three gadgets
// of the first start: the clock, whose hands show the time, the slide show
// and the headlines. They are pictures only; a press on them is a press on
// the desktop.
#pragma once

namespace rd {

struct Game;

// The Sidebar's left edge: it takes the desktop from here to the screen's
// right edge, above the taskbar.
inline constexpr int kSidebarX = 392;

void paint_vista_sidebar(Game& g);

}  // namespace rd
