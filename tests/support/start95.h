// An installed 95 started as the player sees it: the boot, the start-up screen
// waited out frame by frame, then the desktop.
#pragma once
#include "support/harness.h"

namespace rd::test {

// Runs frames until the start-up screen gives way to the desktop (a test
// failure if it does not in its own time).
void wait_out_95_startup(Harness& h);

// Starts 95 as installed and waits its start-up out.
void boot_95_desktop(Harness& h);

}  // namespace rd::test
