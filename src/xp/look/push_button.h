// The XP push button: a rounded, softly shaded button stretched to its size,
// enabled with a look under the pointer, or greyed. It only draws; whoever
// draws it tests its own box when the player presses it.
#pragma once
#include <string_view>

namespace rd {

struct Game;

// state 1 enabled, anything else greyed. The caption goes at (x + dx, y + dy)
// in the font the caller set, in `colour` (grey when greyed); "#" breaks it.
void JXPBT(Game& g, int x, int y, int state, int width, int height, std::string_view caption, int dx, int dy,
           int colour);

}  // namespace rd
