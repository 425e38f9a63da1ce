// The 3.1 Clock (window 8): the machine's local time, read afresh every
// frame, on the turned analog face or as digital text, each with the seconds
// and the date as the Settings menu chooses, at a larger size while
// maximised.
#pragma once

namespace rd {

struct Game;

inline constexpr int kClock31 = 8;

// Draws the window while it is shown, its open menu excepted.
void paint_clock31(Game& g);

}  // namespace rd
