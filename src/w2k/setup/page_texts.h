// Texts that 2000's setup pages build from what the player typed and from
// the machine's clock.
#pragma once
#include <string>
#include <string_view>

namespace rd {

struct DateTime;

// The computer name the setup suggests: the typed name in capitals and the
// machine's fixed suffix, built anew from the name as it stands.
std::string suggested_computer_name(std::string_view username);

// "Tuesday, ..." as the date page shows it, with its own weekday names (it
// writes "Tueday"): weekday, month, day and year.
std::string setup_date_text(const DateTime& t);

}  // namespace rd
