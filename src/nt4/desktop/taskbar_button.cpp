#include "nt4/desktop/taskbar_button.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "core/taskbar_button.h"
#include "ed95/look/widgets.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/lifecycle.h"
#include "nt4/desktop/menus.h"

namespace rd {

namespace {

constexpr int kBevel = 2;

// The menus open above the taskbar, kept on the screen.
// clang-format off
constexpr TaskbarPress kPressNt4 = {
    .closer            = JNT4PROGCLOSER,
    .window_menu_rise  = 130,
    .taskbar_menu_rise = 130,
    .place_menu        = place_menu_nt4,
};
// clang-format on

}  // namespace

void JNT4DRWBAR(Game& g, int w, int x, int y, int width, int height, int slot) {
    JNT4WEXT(g, w);
    const bool active = g.JXPWactive == w;
    if (active) J95BT2(g, x, y, 1, width, height, "", 3, 3, 0);
    else J95BT(g, x, y, 1, width, height, "", 3, 3, 0);
    const bool on_button = hit_drawn_box(g, x, y, width, height);
    g.cv.push_clip({.x1 = x + kBevel, .y1 = y + kBevel, .x2 = x + width - kBevel, .y2 = y + height - kBevel});
    if (g.XPICOP >= 0) g.cv.sprite("JNT4minicon1", g.XPICOP, x + 4, y + 3);
    g.cv.set_font(active ? "msans7b" : "msans7");
    g.cv.set_colour(0);
    g.cv.text(g.XPICOP >= 0 ? x + 22 : x + 5, y + 5, taskbar_caption(g.XPWNAME, width));
    g.cv.pop_clip();
    resolve_taskbar_press(g, kPressNt4, w, on_button, slot);
}

}  // namespace rd
