#include "xp/shell/menu_click.h"

#include "core/game.h"
#include "core/menu_layout.h"
#include "xp/shell/menus.h"

namespace rd {

// Each level closes alone, so the dispatcher's pass still finds a deeper
// level open and resolves the press on it too: a press on a level-3 row that
// lies over the programs menu runs that row.
void JXPMCLK(Game& g, int id, int level) {
    run_menu_press(g, xp_menu_set(id), id);
    switch (level) {
        case 1: g.JXPOPENMENU = 0; break;
        case 2: g.JXPOPENMENU2 = 0; break;
        case 3: g.JXPOPENMENU3 = 0; break;
        default: break;
    }
}

}  // namespace rd
