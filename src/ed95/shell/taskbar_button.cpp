#include "ed95/shell/taskbar_button.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "core/taskbar_button.h"
#include "ed95/look/widgets.h"
#include "ed95/shell/descriptor.h"
#include "ed95/shell/lifecycle.h"

namespace rd {

namespace {

constexpr int kBevel = 2;  // the raised or pressed edges around the face

// clang-format off
constexpr TaskbarPress kPress95 = {
    .closer            = J95PROGCLOSER,
    .window_menu_rise  = 100,
    .taskbar_menu_rise = 90,
};
// clang-format on

// The button's icon and title from this frame's description of its window;
// hovering the button asks for the whole title as a tooltip.
void paint_caption(Game& g, int x, int y, int width, bool active, bool on_button) {
    const std::string& title = g.XPWNAME;
    const int icon = g.XPICOP;
    if (icon >= 0) g.cv.sprite("J95window_baricon1", icon, x + 3, y + 2);
    if (title.empty()) return;
    g.cv.set_font(active ? "sans7b" : "sans7");
    g.cv.set_colour(0);
    g.cv.text(icon >= 0 ? x + 20 : x + 4, y + 4, taskbar_caption(title, width));
    if (on_button) arm_tooltip(g, title, g.global._posX, g.global._posY - 15);
}

}  // namespace

void J95DRWBAR1(Game& g, int w, int x, int y, int width, int height, int slot) {
    J95WEXT(g, w);
    // The look is decided before the press is carried out: a button pressed
    // to minimise its window still looks pressed in this frame.
    const bool active = g.JXPWactive == w;
    if (active) J95BT2(g, x, y, 1, width, height, "", 3, 3, 0);
    else J95BT(g, x, y, 1, width, height, "", 3, 3, 0);

    const bool on_button = hit_drawn_box(g, x, y, width, height);
    // The closer describes w again, so the button shows what w was before the press.
    // Icon and title stay on the button's face, however narrow twenty buttons make it.
    g.cv.push_clip({.x1 = x + kBevel, .y1 = y + kBevel, .x2 = x + width - kBevel, .y2 = y + height - kBevel});
    paint_caption(g, x, y, width, active, on_button);
    g.cv.pop_clip();
    resolve_taskbar_press(g, kPress95, w, on_button, slot);
}

}  // namespace rd
