// The XP desktop the controller draws under the windows: the green hill under
// a blue sky, the Recycle Bin in the lower right corner, and the blue taskbar
// with the green Start button and the tray clock.
#pragma once
#include "core/editions.h"

namespace rd {

struct Game;

inline constexpr int kDesktopLevelXp = 10;
inline constexpr double kDesktopStepXp = 3;

bool desktop_phase_xp(const Game& g);

// The screen of the running phase: the desktop, or black while no XP screen
// of that phase is built.
void paint_xp_screen(Game& g);

// The band along the bottom: Start button, the buttons' room, the tray.
void paint_xp_taskbar(Game& g);

// The installed system's start: straight onto the desktop.
void enter_xp_desktop(Game& g);

// Where the taskbar buttons go: inside the band the desktop dispatcher tests
// (62 < x < 402), each drawn on the box it is hit in.
// clang-format off
inline constexpr TaskbarLayout kTaskbarXp = {.x = 64, .y = 338, .height = 20, .room = 336, .gap = 2};
// clang-format on

}  // namespace rd
