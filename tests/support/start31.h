// An installed 3.1 started as the player sees it: the logo screen waited out,
// then Program Manager with Main open; and the places its tests press.
#pragma once
#include "support/harness.h"

namespace rd::test {

// Starts 3.1 as installed and runs frames until its desktop shows.
void boot_31_desktop(Harness& h);

// Clicks the middle of window w's control-menu box, and the middle of row
// `row` (from 0, separators not counted) of the control menu it opens.
void click_control_box_31(Harness& h, int w);
void click_control_row_31(Harness& h, int w, int row);

}  // namespace rd::test
