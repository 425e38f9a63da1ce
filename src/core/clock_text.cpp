/*
 * Turns a machine time into the texts and numbers the simulated clocks show. gethora stores them
 * in the game's state, while the other functions only return a value worked out from their
 * arguments. gethora and clock_time_text share one twelve-hour rule, so they agree on midnight and
 * noon.
 */
#include "core/clock_text.h"
#include <array>

#include "core/game.h"
#include "platform/services.h"

namespace rd {

namespace {

constexpr std::array<const char*, 7> kWeekdays = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

bool morning(int hour) { return hour < 12; }
// 0 in the hour after midnight, 12 at noon.
int twelve_hour(int hour) { return morning(hour) ? hour : hour > 12 ? hour - 12 : 12; }

}  // namespace

const char* month_name(int month) { return month >= 1 && month <= 12 ? kMonths[static_cast<size_t>(month - 1)] : ""; }

void gethora(Game& g) {
    const DateTime t = g.clock.now();
    g.am = morning(t.hour) ? "AM" : "PM";
    g.hr = twelve_hour(t.hour);
    g.mi = two_digits(t.minute);
    g.sc = two_digits(t.second);
    // A weekday outside 0 (Sunday) to 6 gives an empty name instead of an index past the table.
    g.jda = (t.weekday >= 0 && t.weekday < 7) ? kWeekdays[static_cast<size_t>(t.weekday)] : "";
    g.jmo = month_name(t.month);
}

// At 15:40 the hour folds to 3, which is 15 steps, and minute 40 adds 3, giving 18. Twelve counts
// as 0, so 11:59 gives 59 and 12:00 starts again at 0.
int hour_hand_position(int hour, int minute) {
    const int h = hour > 12 ? hour - 12 : hour;
    const int position = h == 12 ? 0 : 5 * h;
    const int share = minute <= 12 ? 0 : minute <= 24 ? 1 : minute <= 36 ? 2 : minute <= 48 ? 3 : 4;
    return position + share;
}

std::string clock_time_text(const DateTime& t, bool seconds) {
    std::string s = std::to_string(twelve_hour(t.hour)) + ":" + two_digits(t.minute);
    if (seconds) s += ":" + two_digits(t.second);
    return s + (morning(t.hour) ? " AM" : " PM");
}

std::string clock_date_text(const DateTime& t) {
    // No field is padded: the year 2005 shows as 5, not 05.
    return std::to_string(t.month) + "/" + std::to_string(t.day) + "/" + std::to_string(t.year - 2000);
}

}  // namespace rd
