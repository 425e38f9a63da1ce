// Paint's tool box, tool options and colour box: a press chooses a tool, an
// option of the shape tools or a colour; a press on the canvas draws with the
// chosen tool.
#pragma once

namespace rd {

struct Game;

// A left press inside Paint's window w (window 17).
void press_paint_xp(Game& g, int w);

}  // namespace rd
