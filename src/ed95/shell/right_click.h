// Every right press on the 95 desktop.
#pragma once

namespace rd {

struct Game;

// In order: the taskbar band (recorded for the taskbar buttons, or the taskbar
// menu), dismissing the Start menu, the window under the pointer, the desktop
// menu, and the active window's own right press.
void J95GLOBALRCLK(Game& g);

// The 95 taskbar band for right presses, in raw coordinates (bounds strict);
// wider than the left-press band.
inline constexpr int kRightBandTop = 334, kRightBandX1 = 59, kRightBandX2 = 402;

}  // namespace rd
