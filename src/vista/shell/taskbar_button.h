// One Vista taskbar button: the XP family's button with Vista's glass
// pictures, its icon small and faded, and the Vista closer behind its presses.
#pragma once
#include "core/editions.h"

namespace rd {

struct Game;

// The band between the Start button and the tray, along the bottom of the
// 480x360 screen: every button lies inside 58 < x < 390.
// clang-format off
inline constexpr TaskbarLayout kTaskbarVista = {.x = 60, .y = 337, .height = 21, .room = 328, .gap = 2};
// clang-format on

// Draws the button of window w in slot `slot` at x, y and carries out a
// pending press that lies on it (or, as the last button, one that hit none).
void JVIDRWBAR1(Game& g, int w, int x, int y, int width, int height, int slot);

}  // namespace rd
