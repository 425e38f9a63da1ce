// The 3.1 desktop: the plain desktop, Program Manager with its groups, the
// program windows over it in their stacking order, the active window's open
// menu and the exit box over everything. The desktop icons of the minimised
// windows come after, from the frame pass (the taskbar_button role).
#pragma once

namespace rd {

struct Game;

void paint_desktop_31(Game& g);

}  // namespace rd
