// Opening, closing, minimising, restoring, maximising and unmaximising Vista
// windows, on the shared window opener and closer with the Vista descriptor
// table. Vista adds one thing: the opener remembers the window it was last
// asked for, for the developer menu, even when the window cannot open.
#pragma once
#include "core/window_lifecycle.h"

namespace rd {

struct Game;

// A maximised window: its side borders off the screen's edges and its bottom
// under the taskbar.
inline constexpr Rect kMaximisedVista = Rect::sized(-5, -3, 488, 349);

// Sets workingdeg to w, then opens w where and as it was left (see
// open_window). A window the full lists cannot take is refused outright: not
// listed, not shown, not active; workingdeg is set all the same. A number
// outside 0..58 changes nothing.
void JVIPROGOPENER(Game& g, int w);

// Mode 0 close, 1 minimise, 2 restore (show and activate), 3 maximise,
// 4 unmaximise (see close_window). Maximising a maximised window keeps the
// rectangle saved before it. A number outside 0..58 changes nothing.
void JVIPROGCLOSER(Game& g, int w, int mode);

}  // namespace rd
