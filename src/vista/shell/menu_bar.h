// The Vista menu-bar labels: the light strip under the title bar of the six
// program windows that have a menu bar, with their menu titles side by side.
// The titles are pictures only: a press on them is a press on the window.
#pragma once

namespace rd {

struct Game;

// Draws the menu bar of the window in `window`; nothing for a window without one.
void JVIWM(Game& g);

}  // namespace rd
