// The controller's side of the 95 edition outside its desktop: the screens it
// draws for the setup, the post-setup steps, the first start, the start-up and
// the shut-down; the steps it moves on by itself; and the buttons of its own
// screens, which J95OLDCLICK does not know.
#pragma once

namespace rd {

struct Game;

// Each frame before the presses: leaves the timed steps whose time is up, keeps
// the page that the setup's Exit Setup box returns to, shows the busy pointer
// where the machine is busy, and runs the shut-down to the power-off.
void run_95_phase_machine(Game& g);

// A left press on a fixed screen: J95OLDCLICK first; when that moved nothing,
// the buttons of the controller's own screens.
void press_95_fixed_screens(Game& g);

// The phase's own screen whenever the desktop is not showing.
void paint_95_phase_screen(Game& g);
// Whether that screen is one the machine showed without a pointer: its text
// mode with nothing to press, or a black moment.
bool screen_shows_no_pointer_95(const Game& g);

// An installed 95 begins at its start-up screen.
void enter_95_startup(Game& g);

}  // namespace rd
