// The NT 4.0 desktop's left press: the Start button and the open menus, then
// the active window's caption buttons, the taskbar band, activating and
// dragging windows, the desktop icons, the active window's own press handler,
// the press on an open menu, and last the deactivation of every window by a
// press on the empty desktop.
#pragma once

namespace rd {

struct Game;

void JNT4GLOBALCLK(Game& g);

}  // namespace rd
