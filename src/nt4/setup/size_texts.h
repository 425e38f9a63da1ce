// The sizes the components page and its details boxes show: a component's
// size, a group's sum of its selected sizes (JNT4CHKMB), the space Setup
// needs and the space left on the installation partition. Sizes are counted
// in whole tenths of a MB, the one decimal every component size has, so a sum
// never gathers a binary fraction; a group sum shows one decimal, the totals
// two when not whole.
#pragma once
#include <string>

namespace rd {

struct Game;

inline constexpr int kComponentGroupCount = 5;  // 0 Accessories .. 4 Windows Messaging

// A number without decimals when whole, else with two, to the nearest hundredth.
std::string size_number_text(double mb);

// Component i's size: one decimal when fractional, the digits alone when whole.
std::string component_size_text(const Game& g, int i);

// The sum of group's selected sizes with one decimal; "0.0" for a group
// outside 0 to 4.
std::string JNT4CHKMB(const Game& g, int group);

// "Space needed by Setup:" and "Space available on disk:", each with " MB".
std::string space_needed_text(const Game& g);
std::string space_available_text(const Game& g);

}  // namespace rd
