// The raised panel of the NT 4.0 and 2000 screens: a face of the edition's
// own, a light inner edge at its top and left, a shadow one at its bottom and
// right, and black outer lines at its bottom and right that reach one pixel
// past its left and top edges.
#pragma once

namespace rd {

struct Game;

void raised_panel(Game& g, int x, int y, int w, int h, int face);

}  // namespace rd
