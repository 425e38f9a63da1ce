// Which screen the 95 edition shows outside its desktop, by level and step.
#include "core/game.h"
#include "ed95/setup/fixed_click.h"
#include "ed95/setup/painters.h"
#include "ed95/setup/phase.h"
#include "ed95/setup/timing.h"
#include "ed95/shell/roles.h"

namespace rd {

void paint_95_phase_screen(Game& g) {
    const int level = g.global.level;
    const double step = g.global._fileloader;
    if (level == kSetupLevel95) paint_setup_screen(g);
    else if (level == kPostSetupLevel95) paint_post_setup_screen(g);
    else if (level == kFirstStartLevel95) paint_first_start_screen(g);
    else if (level == kDesktopLevel95 && step == kStartupStep95) paint_startup_screen(g);
    else if (level == kDesktopLevel95 && step == kShutDownStep95) paint_shut_down_screen(g);
    else g.cv.clear(0);
}

}  // namespace rd
