// One button of an XP-family taskbar: a stretched picture whose frame says
// whether the window is active and the pointer on it, the window's icon and
// title over it, the tooltip with the whole title over the button of a
// window that is not active, and the band's pending press.
#pragma once

#include "core/taskbar_button.h"

namespace rd {

struct Game;

// An edition's button, as data.
struct XpTaskbarButton {
    void (*describe)(Game& g, int w) = nullptr;  // the frame's description of w (XPWNAME, XPICOP)
    TaskbarPress press{};
    const char* face = "";       // frames: active 0, inactive 2, each +1 under the pointer
    const char* icon = "";       // the window's small icon, by XPICOP
    int icon_dx = 0, icon_dy = 0;
    int icon_size = 0;           // drawn scaled to this square, 0 at its own size
    double icon_alpha = 1.0;
    int text_dx = 0, text_dy = 0;
    int text_right_margin = 0;   // the title ends this far inside the button's right edge
    const char* font = "";
    int text_colour = 0;
    int tooltip_rise = 0;        // above the pointer
};

// Draws the button of window w in slot `slot` at x, y and carries out a
// pending press that lies on it (or, as the last button, one that hit none).
// The closer describes w again, so the button shows what w was before the press.
void paint_xp_taskbar_button(Game& g, const XpTaskbarButton& b, int w, int x, int y, int width, int height, int slot);

}  // namespace rd
