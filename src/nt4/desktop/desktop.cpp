#include "nt4/desktop/desktop.h"

#include "core/game.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/window_frame.h"
#include "nt4/look/look_nt4.h"

namespace rd {

bool desktop_phase_nt4(const Game& g) {
    return g.global.level == kDesktopLevelNt4 && g.global._fileloader == kDesktopStepNt4;
}

void paint_nt4_screen(Game& g) {
    if (desktop_phase_nt4(g)) {
        g.cv.clear(look_nt4::kDesktop);
        return;
    }
    g.cv.clear(look_nt4::kBlack);
    if (g.global.level == kSetupLevelNt4) JNT4WC(g, kSetupWindowNt4);
}

void enter_nt4_desktop(Game& g) { g.global._fileloader = kDesktopStepNt4; }

}  // namespace rd
