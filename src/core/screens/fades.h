// When the machine covers a change of screens: the picture of the next screen
// comes up out of black (the fade-out object), as the real screens went black
// between the firmware, the loader and the system. Fades left over from a
// system that stopped are removed when the machine powers on or off.
#pragma once

namespace rd {

struct Game;

void fade_up_from_black(Game& g);
void clear_fades(Game& g);

}  // namespace rd
