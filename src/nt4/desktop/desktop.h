// The NT 4.0 phases the controller draws: the graphical setup's wizard
// (level 7) and the desktop (level 10, step 3): the teal background with its
// icons, under the open windows, and the taskbar along the bottom of the
// screen with the Start button, the buttons of the windows and the clock.
#pragma once
#include "core/editions.h"
#include "nt4/desktop/lifecycle.h"

namespace rd {

struct Game;

inline constexpr int kSetupLevelNt4 = 7;
inline constexpr int kDesktopLevelNt4 = 10;
inline constexpr double kDesktopStepNt4 = 3;

// The taskbar's parts, drawn from its top (kTaskbarTopNt4) to the screen's
// bottom: the Start button at the left, the clock's tray at the right and the
// windows' buttons between them.
// clang-format off
inline constexpr Rect kStartButtonNt4 = Rect::sized(2,   kTaskbarTopNt4 + 4, 54, 22);
inline constexpr Rect kClockTrayNt4   = Rect::sized(734, kTaskbarTopNt4 + 4, 63, 22);
inline constexpr TaskbarLayout kTaskbarNt4 = {.x = 60, .y = kTaskbarTopNt4 + 4, .height = 22, .room = 670, .gap = 3};
// The band a press flags for the taskbar's buttons, in raw pointer
// coordinates: the buttons' row as drawn, moved up by the pointer's drop.
inline constexpr Rect kTaskbarBandNt4 = {.x1 = 58, .y1 = kTaskbarTopNt4 - 7, .x2 = 732, .y2 = 600 - 7};
// clang-format on

bool desktop_phase_nt4(const Game& g);

// The screen of the running phase: the setup wizard (window 0) over a black
// screen, the logon (window 4) or the shut-down's boxes (window 3) on the
// desktop's teal, or the desktop with its icons, the selected one
// (JXPDESKSEL) drawn selected.
void paint_nt4_screen(Game& g);
// The taskbar over the windows.
void paint_nt4_taskbar(Game& g);

}  // namespace rd
