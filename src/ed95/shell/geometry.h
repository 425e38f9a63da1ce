// Where every 95 window is shown the first time it opens.
#pragma once

namespace rd {

struct Game;

// The default rectangle of every 95 window, each with W31MZ 0, and the default
// sub-states of windows 3 (15) and 8 (3). Called last by resetvar(0) while 95
// runs. Showing a window here opens nothing: only listed windows are drawn.
void J95PROGRAMS(Game& g);

}  // namespace rd
