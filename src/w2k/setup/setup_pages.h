// The pages of window 0, the 2000 setup wizard: the wait state, the welcome
// and completing pages, and the interior pages from the devices to the final
// tasks, each with its button row as the page table gives it; the name
// page's error box over it (window 1, variant 0). The timed pages run their
// counters as they are drawn.
#pragma once
#include "w2k/wizard/wizard_layout.h"

namespace rd {

struct Game;

// The page of the current step in window 0, with its counters; nothing for a
// step without a page.
void paint_setup_page(Game& g);

// Window 1's variant 0: the error box's icon, text and OK.
void paint_setup_error_box(Game& g);

// The error box's OK, from window 1's origin.
inline constexpr Rect kErrorOkButton = Rect::sized(135, 82, 75, 23);

}  // namespace rd
