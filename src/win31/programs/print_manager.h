// The 3.1 Print Manager (window 16): its toolbar of three buttons that are
// always disabled, an empty queue, and the View, Options and Help menus with
// their fixed marks and greyed rows. View "Exit" closes it; nothing else in it
// answers a press.
#pragma once
#include "win31/windows/drop_down.h"

namespace rd {

struct Game;

inline constexpr int kPrintManager31 = 16;

void paint_print_manager31(Game& g);

extern const MenuBar31 kPrintManagerMenuBar31;

}  // namespace rd
