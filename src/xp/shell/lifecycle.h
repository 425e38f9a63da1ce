// Opening, closing, minimising, restoring, maximising and unmaximising XP
// windows, on the shared window opener and closer with the XP descriptor
// table. XP's own rules ride on it: the dialog that several programs share
// (window 14) is closed by the code of its variant and always closes, the
// run-error box hands back to the Run box and keeps its hidden list entry,
// and Solitaire and Messenger take their shared dialog with them.
#pragma once
#include "core/window_lifecycle.h"

namespace rd {

struct Game;

// The top of the XP taskbar's band, along the bottom of the 480x360 screen.
inline constexpr int kTaskbarTopXp = 336;

// A maximised window: its side borders off the screen's edges and its bottom
// under the taskbar.
inline constexpr Rect kMaximisedXp = Rect::sized(-5, -3, 488, 349);

// Opens w where and as it was left (see open_window). A window the full lists
// cannot take is refused outright: not listed, not shown, not active.
void JXPPROGOPENER(Game& g, int w);

// Mode 0 close, 1 minimise, 2 restore (show and activate), 3 maximise,
// 4 unmaximise (see close_window). w is a window number, or one of the shared
// dialog's close codes 14.01, 14.06, 14.11, 14.12 and 14.13. Maximising a
// maximised window keeps the rectangle saved before it.
void JXPPROGCLOSER(Game& g, double w, int mode);

// Whether w is one of the numbers that stand for the shared dialog (14 and its close codes).
bool shared_dialog_code_xp(double w);

}  // namespace rd
