/*
 * Gives a right press to the first taker in a fixed order: an active game, the taskbar band, then
 * the bare desktop, where the Start menu and open menu levels close before the context menu is
 * placed.
 */
#include "nt4/desktop/right_click.h"

#include <algorithm>

#include "core/engines/engines.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "core/menu_layout.h"
#include "nt4/desktop/desktop.h"
#include "nt4/desktop/menus.h"
#include "nt4/programs/card_game.h"
#include "nt4/programs/mine_game.h"

namespace rd {

namespace {

constexpr int kDesktopContextMenu = 1;
constexpr int kRightPress = 2;

bool on_any_window(const Game& g) {
    // The count is capped at the list's capacity, and a slot outside 0 to kWindows - 1 is skipped
    // before it can index the W31 arrays. Windows with a nonzero W31MZ do not block the desktop.
    for (int i = 0; i < std::min(g.JXProgactmax, kListCapacity); ++i) {
        const int w = g.PROGACTIVITY[i];
        if (w >= 0 && w < kWindows && g.W31MZ[w] == 0 &&
            hit_drawn(g, g.W31PX[w], g.W31PY[w], g.W31PX[w] + g.W31SX[w], g.W31PY[w] + g.W31SY[w]))
            return true;
    }
    return false;
}

}  // namespace

void JNT4GLOBALRCLK(Game& g) {
    // The games take the right press wherever it lies while they are active.
    if (g.JXPWactive == kMineGameNt4) {
        JRCLKMINE9X(g, kMineGameNt4);
        return;
    }
    if (g.JXPWactive == kCardGameNt4) {
        JXPSOLAUT(g);
        return;
    }
    if (hit_raw(g, kTaskbarBandNt4)) {
        if (g.J31pmain[0] >= 0) g.JXPClicktskb = kRightPress;
        return;
    }
    if (g.global._posY + kRawControlDrop >= kTaskbarTopNt4 || on_any_window(g)) return;
    g.global._program = 0;
    close_menu_levels(g);
    g.JXPOPENMENU = kDesktopContextMenu;
    place_menu_nt4(g, kDesktopContextMenu, g.global._posX, g.global._posY);
}

}  // namespace rd
