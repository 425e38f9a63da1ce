// The NT 4.0 shut-down: the "Shut Down Windows" dialog (window 3, variant 15)
// that the Start menu's last row opens on the desktop, and step 4, in which
// window 3 shows "Logoff in Progress", "Shutdown in Progress" and at last
// "Shutdown Computer", whose Restart starts the machine again; a press
// anywhere else on that last screen switches the machine off.
//
// The presses and the keys share one action per control.
#pragma once

namespace rd {

struct Game;

inline constexpr double kShutDownStepNt4 = 4;
inline constexpr double kShutDownVariantNt4 = 15;

// The Start menu's "Shut Down..." row: the dialog opens over the desktop.
void open_shut_down_dialog(Game& g);

// Whether the dialog is the active window on the desktop.
bool on_shut_down_dialog(const Game& g);
// Whether the machine is shutting down (step 4), and whether box 11's Restart
// answers yet.
bool shutting_down_nt4(const Game& g);
bool restart_answers(const Game& g);

// The dialog's controls and the option group (MULTIP2[3], 0 to 2).
void shut_down_yes(Game& g);
void shut_down_no(Game& g);
void shut_down_help(Game& g);
void shut_down_choose(Game& g, int option);
int shut_down_option(const Game& g);
// Box 11's Restart.
void shut_down_restart(Game& g);

// Window 3's client area for the dialog and the boxes 9, 10 and 11.
void paint_shut_down_nt4(Game& g);

// The presses of the dialog (step 3) and of step 4 (the fixed-screen click).
void shut_down_click(Game& g);

// Each frame of step 4: which box shows.
void shut_down_phase(Game& g);

}  // namespace rd
