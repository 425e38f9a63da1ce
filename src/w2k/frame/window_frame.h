// The 2000 window frame: the classic frame's steps on 2000's data. Face and
// 3D edges, the title bar active or not in the look of the phase with its
// title, the close box at NT 4.0's places without a pressed look, and the
// menu-bar labels. Every 2000 window is drawn by it.
#pragma once

namespace rd {

struct Game;

// Draws window w once and leaves `window` at w; a closed window (W31MZ not 0)
// draws nothing, so its client area's clocks stand still.
void J2KWC(Game& g, int w);

}  // namespace rd
