// The NT 4.0 phases the controller draws: the graphical setup's wizard
// (level 7) and the desktop (level 10, step 3), on which the controller draws
// the open windows. The desktop is its plain teal for now.
#pragma once

namespace rd {

struct Game;

inline constexpr int kSetupLevelNt4 = 7;
inline constexpr int kDesktopLevelNt4 = 10;
inline constexpr double kDesktopStepNt4 = 3;

bool desktop_phase_nt4(const Game& g);

// The screen of the running phase: the setup wizard (window 0) over a black
// screen, or the desktop.
void paint_nt4_screen(Game& g);

// The installed system's start: straight onto the desktop.
void enter_nt4_desktop(Game& g);

}  // namespace rd
