/*
 * Runs the normal install start first, then overwrites step, clock, counters and window 0's
 * rectangle; a failed start returns before any overwrite.
 */
#include "support/nt4_setup.h"

#include <gtest/gtest.h>

namespace rd::test {

void nt4_setup_at(Harness& h, double step) {
    ASSERT_TRUE(h.start("nt4", StartMode::Install));
    Game& g = h.g;
    g.global._fileloader = step;
    g.global._bios_time = 0;
    g.global._bios_paused = 0;
    g.multipurposes = 0;
    g.multipurposes2 = 0;
    g.MULTIP[0].set(0.0);
    g.JXPWactive = 0;
    g.W31PX[0] = 143, g.W31PY[0] = 121, g.W31SX[0] = 514, g.W31SY[0] = 358;
}

}  // namespace rd::test
