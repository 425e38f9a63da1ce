// NT 4.0's setup put on a graphical step the way a player gets there: the
// setup started (so the text mode's answers, drive, directory and partition,
// are there for the pages that show them), then the step.
#pragma once
#include "support/harness.h"

namespace rd::test {

// Starts the NT 4.0 setup and moves it to step with the clock at 0, the page's
// own state cleared and window 0 on the wizard's place; no frame runs.
void nt4_setup_at(Harness& h, double step);

}  // namespace rd::test
