// The critical-stop sign of the classic message boxes: a red disc with a white
// cross, 32 pixels square. 95's and NT 4.0's boxes show it among their notice
// icons, and the classic setups' refusals show it alone (J2000devices1 frame 6).
#pragma once
#include "assets/pixel_art.h"

namespace rd::art {

// The sign, its box at the canvas's corner.
void critical_stop(Canvas& c);

}  // namespace rd::art
