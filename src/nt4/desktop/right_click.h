// The NT 4.0 desktop's right press: on the taskbar it asks the taskbar for
// the window menu of the button under it (or the taskbar menu beside the
// buttons); on the empty desktop it opens the desktop's context menu at the
// pointer. A right press on a window does nothing here.
#pragma once

namespace rd {

struct Game;

void JNT4GLOBALRCLK(Game& g);

}  // namespace rd
