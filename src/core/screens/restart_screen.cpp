// A restart: the screen stays black for a moment, as the machine resets,
// then the machine powers on again and its boot manager highlights the same
// edition (the one started last).
#include "core/game.h"
#include "core/screens/machine.h"
#include "core/screens/machine_screens.h"
#include "core/screens/text_mode.h"

namespace rd {

void paint_restart(Game& g) {
    begin_text_screen(g);
    if (g.global._bios_time >= kRestartFrames) power_on(g);
}

}  // namespace rd
