// Where the three 2000 windows stand when the edition starts: the setup
// window at the size of its first wait (its wizard pages take the network
// wizard's rectangle), the small box and the network wizard centred on the
// 800 x 600 screen.
#pragma once

namespace rd {

struct Game;

// Windows 0 to 2 at their default rectangles with W31MZ 0; nothing else is
// written. Called once as the edition starts, after resetvar(0).
void J2KPROGRAMS(Game& g);

}  // namespace rd
