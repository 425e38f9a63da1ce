// The 2000 menu-bar labels: only the network identification wizard has any,
// and its pages' banner covers them, so they show only while the wizard is at
// a step without a page.
#pragma once

namespace rd {

struct Game;

// Draws the labels of the window in `window` in black, in the font the title
// was just drawn in. Leaves black set.
void J2KWM(Game& g);

}  // namespace rd
