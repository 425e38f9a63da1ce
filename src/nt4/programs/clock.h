// The NT 4.0 Clock (window 12): the machine's local time, read afresh every
// frame, on an analog face or as digital text, with the seconds and the date
// as its Settings menu chooses; the Settings label opens that menu.
#pragma once
#include <string>

namespace rd {

struct Game;
struct DateTime;

// The hour hand's position in minute steps of the dial (0..59): five steps
// an hour, plus one for every 12 minutes begun past the 12th.
int hour_hand_position(int hour, int minute);
// "9:05:07 AM" (without the seconds field when `seconds` is false) and "3/5/26".
std::string clock_time_text(const DateTime& t, bool seconds);
std::string clock_date_text(const DateTime& t);

// A link of the content chain; draws nothing while the window is minimised.
void paint_clock_nt4(Game& g);
// Every left press the desktop hands to the window.
void press_clock_nt4(Game& g);

}  // namespace rd
