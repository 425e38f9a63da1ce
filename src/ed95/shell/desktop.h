// What the controller draws of the 95 desktop: the background with its icons
// and the taskbar with the Start button and the clock.
#pragma once
#include "core/editions.h"

namespace rd {

struct Game;

// Teal background and the desktop icons, the selected one (JXPDESKSEL) drawn
// selected.
void paint_95_desktop(Game& g);
// The taskbar band over the windows: Start button and clock; the buttons of
// the windows are drawn after it, one per used slot, in kTaskbar95.
void paint_95_taskbar(Game& g);

// Where the taskbar buttons go: from x 60 up to the end of the press band
// (x 390), drawn so that their visible middle lies inside the band.
// clang-format off
inline constexpr TaskbarLayout kTaskbar95 = {.x = 60, .y = 339, .height = 20, .room = 328, .gap = 2};
// clang-format on

// The taskbar's top edge and the screen's bottom.
inline constexpr int kTaskbarTop = 336;

// Top of the picture of desktop icon i (its label lies under it).
int desktop_icon_top(int icon);

}  // namespace rd
