// The NT 4.0 Clock (window 12): the machine's local time, read afresh every
// frame, on an analog face or as digital text, with the seconds and the date
// as its Settings menu chooses; the Settings label opens that menu.
#pragma once

namespace rd {

struct Game;

// A link of the content chain; draws nothing while the window is minimised.
void paint_clock_nt4(Game& g);
// Every left press the desktop hands to the window.
void press_clock_nt4(Game& g);

}  // namespace rd
