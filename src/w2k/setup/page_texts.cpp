/*
 * Builds both texts as fresh strings from the arguments alone, with no state kept between calls.
 */
#include "w2k/setup/page_texts.h"

#include <array>
#include <cctype>

#include "core/clock_text.h"
#include "platform/services.h"

namespace rd {

namespace {

constexpr std::string_view kComputerSuffix = "-1C78E17";
// The page's own names, misspelt Tuesday and all.
constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tueday",  "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

}  // namespace

std::string suggested_computer_name(std::string_view username) {
    std::string name;
    // toupper is undefined for a negative int other than EOF, so a byte above 127 goes through
    // unsigned char first.
    for (const char ch : username) name += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    name += kComputerSuffix;
    return name;
}

std::string setup_date_text(const DateTime& t) {
    // Sunday is 0; a weekday outside 0 to 6 must not index the table.
    const std::string_view weekday = t.weekday >= 0 && t.weekday < 7 ? kWeekdays[static_cast<size_t>(t.weekday)] : "";
    return std::string(weekday) + ", " + month_name(t.month) + " " + std::to_string(t.day) + ", " +
           std::to_string(t.year);
}

}  // namespace rd
