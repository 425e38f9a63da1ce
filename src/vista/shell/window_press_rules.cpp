/*
 * Turns a press on an item into a command, a counted press or a change of the window's selection.
 */
#include "vista/shell/window_press_rules.h"

#include "core/game.h"
#include "core/text_helpers.h"
#include "vista/shell/command_bank.h"

namespace rd {

void run_item_command(Game& g, int n) {
    if (n > 0) JVIMCBANK(g, n);
    else screenblueadd(g);
}

bool select_or_act(Game& g, int w, int k) {
    if (g.MULTIP[w].equals(k)) return true;
    g.MULTIP[w].set(k);
    return false;
}

}  // namespace rd
