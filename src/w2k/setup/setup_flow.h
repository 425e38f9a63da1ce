// The 2000 setup as the controller runs it at level 7: the text mode, the
// restart into the graphical part, the wizard's wait state and pages in
// window 0 (moved to the wizard's rectangle from the first page on), their
// buttons, the name page's error box, and Finish, which completes the setup
// and restarts into the first start.
#pragma once
#include <span>

#include "core/fixed_screen.h"

namespace rd {

struct Game;

// The way in from the setup chooser: the text mode's first screen.
void enter_2000_setup(Game& g);

// Each frame: the steps that pass by themselves.
void setup_phase_2000(Game& g);

// The phase's screen: the text mode, the restart's black, or the wizard's
// window over the setup's blue.
void paint_setup_2000(Game& g);

// The wizard's buttons and the error box's OK and close box, in raw pointer
// coordinates.
std::span<const FixedButton> setup_buttons_2000();

// A left press during the setup.
void setup_click_2000(Game& g);

bool setup_pointer_hidden_2000(const Game& g);

}  // namespace rd
