// The 3.1 PIF Editor (window 17): an untitled form for the 386 enhanced mode
// in its one fixed state, with the six memory numbers of J31PIFDATA, under the
// File, Mode and Help menus. File "Exit" closes it; the form answers no press.
#pragma once
#include "win31/windows/drop_down.h"

namespace rd {

struct Game;

inline constexpr int kPifEditor31 = 17;

void paint_pif_editor31(Game& g);

extern const MenuBar31 kPifEditorMenuBar31;

}  // namespace rd
