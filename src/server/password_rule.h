// Whether a password the player chose is strong enough for the built-in
// Administrator account.
#pragma once
#include <string_view>

namespace rd {

struct Game;

// Sets J19passchk to 1 when the text holds an upper-case letter, a lower-case
// letter and a character that is not a letter A to Z, and is at least seven
// characters long; else to 0.
void J19strchk(Game& g, std::string_view text);

}  // namespace rd
