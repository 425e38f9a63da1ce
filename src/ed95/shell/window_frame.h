// The 95 window frame: the classic frame's steps (family/classic/window_frame.h)
// on 95's data: the 95 Look, the caption buttons of J95bbar1 with no pressed
// look, the title-bar icons of J95window_baricon1, and the 95 content chain.
#pragma once
#include <string_view>

namespace rd {

struct Game;

// Draws window w once (sets `window` to w). A splash state (windows 12, 13, 19
// and 37 in sub-state 0, window 3 in variant 17) draws its content alone,
// whatever W31MZ holds; otherwise a hidden window draws nothing.
void J95WC(Game& g, int w);

// A child dialog inside a window: frame, always-active title bar, title and
// close box, then its contents (J95CONC) relative to winchildX, winchildY.
void J95WCI(Game& g, int kind, int x, int y, int w, int h, std::string_view title);

// Whether w is in a splash state (drawn frameless).
bool in_splash_state(const Game& g, int w);

}  // namespace rd
