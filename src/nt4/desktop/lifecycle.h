// Opening, closing, minimising, restoring, maximising and unmaximising NT 4.0
// windows, on the shared window opener and closer with the NT 4.0 descriptor
// table. NT 4.0's own rules ride on it: a closed window starts from its first
// state the next time it opens (its sub-states and child dialog cleared), and
// hiding the run-error box brings the Run box back.
#pragma once
#include "core/window_lifecycle.h"

namespace rd {

struct Game;

// The top of the NT 4.0 taskbar's band, along the bottom of the 800x600 screen.
inline constexpr int kTaskbarTopNt4 = 572;

// A maximised window fills the screen above the taskbar, its frame's three
// outer rings off the screen's edges and under the taskbar, as in the other
// editions, so its title bar meets the top of the screen.
inline constexpr Rect kMaximisedNt4 = Rect::sized(-3, -3, 806, kTaskbarTopNt4 + 6);

// Opens w where and as it was left (see open_window). A window that would take
// a taskbar slot when all twenty are held by others is refused outright: not
// listed, not shown, not active.
void JNT4PROGOPENER(Game& g, int w);

// Mode 0 close, 1 minimise, 2 restore (show and activate), 3 maximise,
// 4 unmaximise (see close_window). Maximising a maximised window keeps the
// rectangle saved before it, so unmaximising still brings that back.
void JNT4PROGCLOSER(Game& g, int w, int mode);

}  // namespace rd
