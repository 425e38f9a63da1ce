// The Vista first-run pages ("Set Up Windows", level 9): the name and
// password with the eight account pictures, the computer name with the six
// backgrounds, the protection choices, the time and date, the network
// locations and "Thank you", each control drawn where its box answers; then
// the performance check with its changing tips.
#pragma once

namespace rd {

struct Game;

void paint_vista_first_run(Game& g);

}  // namespace rd
