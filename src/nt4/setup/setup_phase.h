// The NT 4.0 setup as the controller runs it at level 7: the text mode at
// step 0, the restart into the graphical part (step 1), "Setup is
// initializing..." (step 2) and the wizard from step 2.5 on; and the presses
// of its pages (the keys are the NT 4.0 key chains').
#pragma once

namespace rd {

struct Game;

inline constexpr double kSetupRestartStepNt4 = 1;
inline constexpr double kSetupInitStepNt4 = 2;
inline constexpr double kSetupCopyStepNt4 = 2.5;

// The way in from the setup chooser: the text mode's first screen.
void enter_nt4_setup(Game& g);

// Each frame: the steps no page leaves.
void nt4_setup_phase(Game& g);

// The phase's screen: the text mode, the black of the restart, or the wizard.
void paint_nt4_setup_screen(Game& g);

// Window 0's client area: the page of the current step, with any box over
// it, and the page's timers.
void paint_nt4_setup_page(Game& g);

void nt4_setup_click(Game& g);

// Whether the setup's screen shows no pointer (the black of the restart).
bool nt4_setup_pointer_hidden(const Game& g);

}  // namespace rd
