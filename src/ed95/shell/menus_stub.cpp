// Until the menus have their rows, an open menu draws nothing and a press
// that resolves one only closes every level.
#include "core/game.h"
#include "ed95/shell/menus.h"

namespace rd {

void J95MO(Game&, int) {}

void J95MCLK(Game& g, int, int) {
    g.JXPOPENMENU = 0;
    g.JXPOPENMENU2 = 0;
    g.JXPOPENMENU3 = 0;
}

}  // namespace rd
