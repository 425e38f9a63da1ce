// The keys of the setup wizard's pages and boxes (level 7, from the copying
// of step 2.5 to the restart of step 48): Enter presses the
// button the default (tabChoise) stands for, Escape a box's Cancel or OK,
// the next and previous keys move the choice in the focused group or list or
// the focus and default together along the buttons, and Space ticks the
// focused component. A key on a button presses the same button a press does.
#pragma once

namespace rd {

struct Game;

enum class WizardKey { Enter, Escape, Next, Previous, Space };

// Whether a wizard page or box is showing (the keys go to it).
bool on_setup_wizard(const Game& g);

void wizard_key(Game& g, WizardKey key);

}  // namespace rd
