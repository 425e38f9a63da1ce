// Where every NT 4.0 window starts on the 800x600 screen, and which are open
// after a reset: the setup wizard, its boxes and the logon (windows 0 to 4)
// stand open without being listed, for their owners to show; every other
// window is closed until it is opened.
#pragma once
#include "platform/rect.h"

namespace rd {

struct Game;

// Puts window w on the rectangle r (the boxes that keep a place of their own).
void place_window_nt4(Game& g, int w, const Rect& r);

// The optional components back at their factory values, windows 0 to 31 at
// their default rectangles with W31MZ 0, then W31MZ 1 for windows 5 to 80.
// Called last by resetvar(0) while NT 4.0 runs.
void JNT4PROGRAMS(Game& g);

}  // namespace rd
