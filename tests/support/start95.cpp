/*
 * Boots an installed 95 and runs it frame by frame to the desktop, failing if the start-up step
 * outlasts its own length.
 */
#include "support/start95.h"

#include <gtest/gtest.h>

#include "ed95/setup/timing.h"
#include "ed95/shell/roles.h"

namespace rd::test {

void wait_out_95_startup(Harness& h) {
    const int frames = step_frames(kDesktopLevel95, kStartupStep95);
    // The <= allows one frame beyond the step's length; no frame runs if the desktop already
    // shows.
    for (int i = 0; i <= frames && !desktop_phase_95(h.g); ++i) h.frame();
    EXPECT_TRUE(desktop_phase_95(h.g)) << "the start-up screen outlasted its " << frames << " frames";
}

void boot_95_desktop(Harness& h) {
    ASSERT_TRUE(h.start("95", StartMode::Boot));
    wait_out_95_startup(h);
}

}  // namespace rd::test
