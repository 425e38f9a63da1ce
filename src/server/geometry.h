// Where the server edition's tool windows open, and their sub-states as the
// edition starts.
#pragma once

namespace rd {

struct Game;

// The default rectangles of windows 0 to 8, all shown (W31MZ 0), the Remote
// Desktop computer name empty and its message box in its first variant.
void J19PROGRAMS(Game& g);

}  // namespace rd
