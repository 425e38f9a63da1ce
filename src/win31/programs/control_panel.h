// The 3.1 Control Panel (window 15): its twelve applet icons in two rows of
// six with their labels, the status bar and the Settings and Help menus. The
// first press on an applet selects it, a press on the selected one opens its
// dialog, as the group icons open.
#pragma once
#include "win31/windows/drop_down.h"

namespace rd {

struct Game;

void paint_control_panel31(Game& g);
void press_control_panel31(Game& g);

// The applet (1 to 12) whose icon or label lies under the pointer, or 0.
int applet_at31(const Game& g);

extern const MenuBar31 kControlPanelMenuBar31;

}  // namespace rd
