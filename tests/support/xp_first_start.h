// The XP first start walked as a player walks it: chosen in the setup
// chooser, the text mode keyed through, each page's control pressed with the
// pointer's tip on it, the names typed, every timed step waited out frame by
// frame.
#pragma once
#include <span>
#include <string_view>

#include "platform/rect.h"
#include "support/harness.h"

namespace rd::test {

// A press with the tip on the middle of a control answered in raw pointer
// coordinates (drawn kRawControlDrop below its box).
void press_raw_box(Harness& h, const Rect& box);
// A press with the tip on the middle of a control drawn at `place`.
void press_drawn(Harness& h, const Rect& place);

// From the machine switched on to the setup's first text screen.
void choose_xp_setup(Harness& h);
// From the text mode's first screen to the first page of the graphical setup.
void through_xp_text_mode(Harness& h);
// From the first page, the name typed, to the first welcome page with a Next.
void through_xp_setup_pages(Harness& h, std::string_view name);
// Through the welcome pages, the accounts typed, into the desktop level.
void through_xp_welcome(Harness& h, std::span<const std::string_view> accounts);
// Waits out a timed step: the frames until level and step change.
void wait_out_step(Harness& h, int most_frames);

// The whole way from the chooser to the desktop, with one account.
void install_xp_to_desktop(Harness& h);

}  // namespace rd::test
