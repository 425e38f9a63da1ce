// The pointer 2000 shows: the hourglass wherever the machine works and the
// player waits (the text mode's loading, formatting, examining and copying,
// the restarts, the wizard's wait state and its timed pages, the wait boxes),
// else the arrow.
#pragma once

namespace rd {

struct Game;

// Sets global._busy for the current step; run each frame.
void set_busy_pointer_2000(Game& g);

}  // namespace rd
