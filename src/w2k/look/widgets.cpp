#include "w2k/look/widgets.h"

#include "ed95/look/widgets.h"

namespace rd {

void J2KTXTAREA(Game& g, int x, int y, int w, int h, int fill) { J95TXTAREA(g, x, y, w, h, fill); }

}  // namespace rd
