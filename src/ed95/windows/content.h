// The contents of the 95 windows: the client area of window w (with `window`
// set by the frame painter), and the contents of a child dialog.
#pragma once

namespace rd {

struct Game;

// Head of the content chain: draws w's client area and advances its timers.
void J95CON(Game& g, int w);
// Contents of the child dialog of kind `kind` at winchildX, winchildY.
void J95CONC(Game& g, int kind);

}  // namespace rd
