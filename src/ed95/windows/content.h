// The contents of the 95 windows: one chain of content painters draws the
// client area of the window being drawn (`window`, set by the frame painter)
// and advances its timers; each link knows its own window numbers and hands
// the others on.
#pragma once

namespace rd {

struct Game;

// Head of the chain; the window number passed is not used, `window` is.
void J95CON(Game& g, int w);
// The further links, each called only by the one before it.
void J95CON2(Game& g);
void J95CON3(Game& g);
// The dialog host, window 3, in its current variant.
inline constexpr int kDialogHost = 3;
void J95CONM3(Game& g);
// Contents of the child dialog of kind `kind` at winchildX, winchildY.
void J95CONC(Game& g, int kind);

}  // namespace rd
