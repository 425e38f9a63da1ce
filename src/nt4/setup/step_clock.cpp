/*
 * Holds a step's clock by copying it to _bios_paused, where 0 means not held, and releases it by
 * writing a clock value back.
 */
#include "nt4/setup/step_clock.h"

#include <algorithm>

#include "core/game.h"

namespace rd {

void hold_step_clock(Game& g) { g.global._bios_paused = std::max(int{g.global._bios_time}, 1); }

bool step_clock_held(const Game& g) { return g.global._bios_paused > 0; }

void release_step_clock(Game& g) { release_step_clock_at(g, g.global._bios_paused); }

void release_step_clock_at(Game& g, int clock) {
    g.global._bios_paused = 0;
    g.global._bios_time = clock;
}

}  // namespace rd
