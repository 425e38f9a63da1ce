#include "xp/shell/menu_click.h"

#include "core/game.h"

namespace rd {

// No XP menu lays out rows yet, so a press only closes the level it is
// handed; the rows' commands go here with the menus themselves.
void JXPMCLK(Game& g, int /*id*/, int level) {
    switch (level) {
        case 1: g.JXPOPENMENU = 0; break;
        case 2: g.JXPOPENMENU2 = 0; break;
        case 3: g.JXPOPENMENU3 = 0; break;
        default: break;
    }
}

}  // namespace rd
