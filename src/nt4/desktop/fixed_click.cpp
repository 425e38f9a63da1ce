#include "nt4/desktop/fixed_click.h"

#include "core/game.h"
#include "nt4/desktop/desktop.h"
#include "nt4/desktop/logon.h"
#include "nt4/desktop/shut_down.h"
#include "nt4/setup/setup_phase.h"

namespace rd {

void JNT4OLDCLICK(Game& g) {
    if (g.global.level != kDesktopLevelNt4) {
        nt4_setup_click(g);
        return;
    }
    // One handler acts on a press: each answers only on its own step.
    logon_click(g);
    shut_down_click(g);
}

}  // namespace rd
