// The browser's face (window 54): the tab and tool row, the one start page
// of fixed height, and the status bar along the window's foot.
#pragma once

namespace rd {

struct Game;

void draw_browser_vista(Game& g);

}  // namespace rd
