// One button of the 95 taskbar.
#pragma once

namespace rd {

struct Game;

// Draws the button of window w in slot `slot` at x, y (pressed while w is
// active), carries out a pending taskbar press that lies on it (or, as the
// last button, one that hit no button), and arms the tooltip while the
// pointer rests on it.
void J95DRWBAR1(Game& g, int w, int x, int y, int width, int height, int slot);

}  // namespace rd
