#include "core/clock_text.h"
#include <array>
#include "core/game.h"

namespace rd {

namespace {

constexpr std::array<const char*, 7> kWeekdays = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

void gethora(Game& g) {
    const DateTime t = g.clock.now();
    if (t.hour < 12) {
        g.am = "AM";
        g.hr = t.hour;
    } else {
        g.am = "PM";
        g.hr = t.hour > 12 ? t.hour - 12 : 12;
    }
    g.mi = two_digits(t.minute);
    g.sc = two_digits(t.second);
    g.jda = (t.weekday >= 0 && t.weekday < 7) ? kWeekdays[static_cast<size_t>(t.weekday)] : "";
    g.jmo = (t.month >= 1 && t.month <= 12) ? kMonths[static_cast<size_t>(t.month - 1)] : "";
}

}  // namespace rd
