// The moment between the loader's choice and the system's first picture: a
// black screen with the cursor blinking in its corner while the system loads.
#include "core/game.h"
#include "core/screens/machine.h"
#include "core/screens/machine_screens.h"
#include "core/screens/text_mode.h"

namespace rd {

void paint_loading(Game& g) {
    begin_text_screen(g);
    text_cursor(g, 0, 0, g.global._bios_time);
    if (g.global._bios_time >= kLoadingFrames) start_loaded_edition(g);
}

}  // namespace rd
