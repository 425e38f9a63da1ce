// The 3.1 phases the controller runs: the logo screen as the system starts,
// the desktop with Program Manager, and the MS-DOS prompt Windows leaves at.
#pragma once

namespace rd {

struct Game;

// clang-format off
inline constexpr int kLevel31       = 10;  // the system: its logo screen, then its desktop
inline constexpr int kLogoStep31    = 0;
inline constexpr int kDesktopStep31 = 1;
inline constexpr int kPromptLevel31 = 11;  // the MS-DOS prompt after leaving Windows
inline constexpr int kLogoFrames31  = 90;  // about three seconds
// clang-format on

// An installed 3.1 starts at its logo screen.
void boot_31(Game& g);
bool desktop_phase_31(const Game& g);

// Each frame: ends the logo screen on time with the first desktop, keeps the
// group windows inside Program Manager while it is being dragged, and moves
// the setup's copying on.
void run_31_phase_machine(Game& g);

// The phase's own screen: the logo, the desktop, the prompt or the setup.
void paint_31_screen(Game& g);
// The logo screen, the prompt and the setup's text screens show no pointer.
bool screen_shows_no_pointer_31(const Game& g);

// Windows is left: the prompt on the machine's text screen.
void leave_windows_31(Game& g);
// Ctrl+Alt+Delete at the prompt restarts the machine.
void ctrl_alt_del_31(Game& g);

}  // namespace rd
