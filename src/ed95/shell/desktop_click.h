// Every left press on the 95 desktop.
#pragma once

namespace rd {

struct Game;

// In order: caption buttons and title-bar icon of the active window, the
// taskbar band (recorded for the taskbar buttons), activation and the drag,
// the Shut Down window's buttons, the desktop icons, the active window's own
// press, and the open menus.
void J95GLOBALCLK(Game& g);

// The 95 taskbar band for left presses, in raw coordinates (bounds strict).
inline constexpr int kLeftBandTop = 334, kLeftBandX1 = 58, kLeftBandX2 = 390;

}  // namespace rd
