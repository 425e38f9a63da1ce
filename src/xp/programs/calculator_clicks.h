// The Calculator's keys: a press on a key hands its name to the calculator
// engine.
#pragma once

namespace rd {

struct Game;

// A left press inside the Calculator's window w (window 9).
void press_calculator_xp(Game& g, int w);

}  // namespace rd
