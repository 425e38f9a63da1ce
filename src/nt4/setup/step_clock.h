// The hold on a timed step's clock while a question is up: the frame loop
// leaves the clock alone while global._bios_paused is above 0, and the
// question gives the clock back (or moves it past the wait) when answered.
#pragma once

namespace rd {

struct Game;

// Holds the step clock where it stands. A clock still at 0 (a question
// opened in the step's very first frame) is held all the same: the pause
// then keeps 1, the first value the clock would have shown.
void hold_step_clock(Game& g);

// Whether a question holds the clock.
bool step_clock_held(const Game& g);

// Gives the clock back the value it was held at and lets it run again.
void release_step_clock(Game& g);

// Lets the clock run again from `clock` (past the step's wait).
void release_step_clock_at(Game& g, int clock);

}  // namespace rd
