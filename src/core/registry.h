// Every state value by its own name, for the headless runner (--print W31MZ[5])
// and the debug menu. Names are written as the scripts write them: "ops",
// "global._fileloader", "MULTIP[18]", "JXPSOLF[1,1]" (or "JXPSOLF[1][1]").
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rd {

struct Game;

// Reads one value; the indices are those written after the name (none for a
// plain value). nullopt when the count or a value of the indices does not fit.
using StateReader = std::optional<std::string> (*)(const Game& g, std::span<const int> indices);
// Writes one value from its text: a number field takes only a number, a text
// field any text, a sub-state entry a number or else the text. False (and
// nothing written) when the indices or the text do not fit.
using StateWriter = bool (*)(Game& g, std::span<const int> indices, std::string_view text);

// Why the indices do not fit the value, as words that follow its name ("needs
// an index from 0 to 80"); empty when they fit.
using StateIndexCheck = std::string (*)(const Game& g, std::span<const int> indices);

struct StateName {
    std::string_view name;
    StateReader read;
    StateWriter write;
    StateIndexCheck check;
};

// The core's names. An edition with records of its own adds a table of the same
// shape to the list in registry.cpp.
std::span<const StateName> core_state_names();

// The value's text: a number without a decimal point when whole, else with its
// decimals; a text as it is. nullopt for an unknown name or an index outside
// its array. Passwords are not readable by name.
std::optional<std::string> state_value_text(const Game& g, std::string_view name);

// Whether a name reads, and if not why, so a message can say more than
// "unknown name": an array printed without its index or with one outside it.
enum class NameFit { Readable, Unknown, BadIndex };
struct NameCheck {
    NameFit fit = NameFit::Readable;
    std::string why;  // for BadIndex: words that follow the name
};
NameCheck check_state_name(const Game& g, std::string_view name);

}  // namespace rd
