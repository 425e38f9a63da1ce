// The control menu of the active window, opened from its control-menu box:
// Restore, Move, Size, Minimize, Maximize, Close and Switch To... (a group
// window's Close and Next), greyed by the window's state, in the drop-down
// look. Restore, Minimize, Maximize and Close act as the caption buttons and
// closing do; the other rows only close the menu.
#pragma once
#include <optional>

#include "win31/windows/drop_down.h"

namespace rd {

struct Game;

// J31menuv1 while the active window's control menu is open: above any
// window's number of drop-downs, so no window draws a drop-down for it.
inline constexpr int kControlMenu31 = 100;

// The active window's open control menu, below its control-menu box, or none.
std::optional<OpenMenu31> open_control_menu31(const Game& g);

}  // namespace rd
