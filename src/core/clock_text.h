// The clock and date as the simulated systems show them.
#pragma once

namespace rd {

struct Game;

// From the machine's local time: hr (12-hour clock, 0 in the hour after
// midnight, 12 at noon), mi and sc as two-digit texts, am "AM"/"PM", jda the
// weekday name and jmo the month name.
void gethora(Game& g);

}  // namespace rd
