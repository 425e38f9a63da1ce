// Opening, closing, minimising, restoring, maximising and unmaximising 95
// windows, on the shared window opener and closer with the 95 descriptor
// table. The NT 4.0 desktop's caption buttons use the same closer.
#pragma once
#include "core/window_lifecycle.h"

namespace rd {

struct Game;

// The maximised rectangle of the 95 look.
inline constexpr Rect kMaximised95 = Rect::sized(-5, -3, 488, 349);

// Opens w where and as it was left (see open_window).
void J95PROGOPENER(Game& g, int w);

// Mode 0 close, 1 minimise, 2 restore (show and activate), 3 maximise,
// 4 unmaximise (see close_window). Maximising a maximised window (offered
// for a minimised one) keeps the rectangle saved before, so a later restore
// still has it.
void J95PROGCLOSER(Game& g, int w, int mode);

}  // namespace rd
