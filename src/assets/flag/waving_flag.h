// The waving four-pane flag of the later editions' logos: XP's setup and
// start screens and 2000's setup pictures paint it, at any size.
#pragma once
#include "assets/pixel_art.h"

namespace rd::art {

// The flag w x h with its box's top left corner at (x, y).
void waving_flag(Canvas& c, int x, int y, int w, int h);

}  // namespace rd::art
