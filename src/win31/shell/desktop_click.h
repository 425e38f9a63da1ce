// A left press on the 3.1 desktop, on what is drawn on top under the pointer:
// the exit box while it is up; an open menu (which the press closes); the
// desktop icons; the program windows from the topmost down; the group windows
// inside Program Manager from the highest number down; Program Manager.
#pragma once

namespace rd {

struct Game;

void press_desktop_31(Game& g);

}  // namespace rd
