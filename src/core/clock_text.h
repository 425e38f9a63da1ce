// The clock and date as the simulated systems show them, and the rules of
// the Clock program's hands and texts.
#pragma once
#include <string>

namespace rd {

struct Game;
struct DateTime;

// From the machine's local time: hr (12-hour clock, 0 in the hour after
// midnight, 12 at noon), mi and sc as two-digit texts, am "AM"/"PM", jda the
// weekday name and jmo the month name.
void gethora(Game& g);
// "January" for month 1 to "December" for 12; "" for any other number.
const char* month_name(int month);

// The hour hand's position in minute steps of the dial (0..59): five steps
// an hour, plus one for every 12 minutes begun past the 12th.
int hour_hand_position(int hour, int minute);
// "9:05:07 AM" (without the seconds field when `seconds` is false) and "3/5/26".
std::string clock_time_text(const DateTime& t, bool seconds);
std::string clock_date_text(const DateTime& t);

}  // namespace rd
