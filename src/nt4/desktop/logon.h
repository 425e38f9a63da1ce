// The NT 4.0 logon (level 10, step 1) in window 4: the "Begin Logon" box that
// asks for Ctrl+Alt+Delete, then the "Logon Information" dialog with its
// sub-states (MULTIP2[4]): waiting, logging on, building the domain list,
// refused (box 8), the domain list open, and the logon help (box 14). The
// boxes are window 3 drawn over the dialog. An accepted logon sets step 2,
// from which the desktop (step 3) follows.
//
// The presses and the keys share one action per control, so Enter on a
// button does what a press on it does.
#pragma once

namespace rd {

struct Game;

inline constexpr double kLogonStepNt4 = 1;
inline constexpr double kLoggedOnStepNt4 = 2;

// MULTIP2[4], the dialog's sub-states.
enum class LogonState { Waiting = 0, LoggingOn = 1, DomainBuilding = 2, Refused = 3, DomainList = 4, Help = 5 };

// The installed system's start: the "Begin Logon" box, window 4 active.
void enter_nt4_logon(Game& g);
// Whether the logon (step 1) is showing; with the dialog, whether it is the
// Logon Information dialog (MULTIP[4] 1) and in which sub-state.
bool on_logon(const Game& g);
bool on_logon_dialog(const Game& g);
LogonState logon_state(const Game& g);
// The dialog takes presses and keys once the step clock has passed 200; the
// refusal box's OK once it has passed 350.
bool logon_listening(const Game& g);
bool logon_refusal_answers(const Game& g);

// Ctrl+Alt+Delete: the "Begin Logon" box gives way to the dialog.
void logon_ctrl_alt_del(Game& g);

// The dialog's controls and its boxes' OK buttons.
void logon_ok(Game& g);
void logon_cancel(Game& g);
void logon_help(Game& g);
void logon_domain(Game& g);
void logon_close_domain_list(Game& g);
void logon_refusal_ok(Game& g);
void logon_help_ok(Game& g);

// Window 4's client area (the content chain) and the boxes 7, 8 and 14 of window 3.
void paint_logon_nt4(Game& g);
void paint_logon_box_nt4(Game& g);

// The presses of step 1 (the fixed-screen click).
void logon_click(Game& g);

// Each frame: a logged-on system moves on to the desktop.
void logon_phase(Game& g);

}  // namespace rd
