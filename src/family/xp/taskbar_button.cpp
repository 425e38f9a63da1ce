/*
 * Paints one taskbar button and resolves the pending press on it in the same pass. The description
 * of the window feeds the tooltip and is copied before the press runs, then the icon and title are
 * drawn from those copies.
 */
#include "family/xp/taskbar_button.h"

#include <string>

#include "core/game.h"
#include "core/hit_test.h"

namespace rd {

namespace {

constexpr int kInactiveFrames = 2;  // the inactive frames follow the active ones
constexpr int kHoverFrame = 1;
constexpr int kUntinted = 16777215;

}  // namespace

void paint_xp_taskbar_button(Game& g, const XpTaskbarButton& b, int w, int x, int y, int width, int height, int slot) {
    b.describe(g, w);
    const bool active = g.JXPWactive == w;
    const bool on_button = hit_drawn_box(g, x, y, width, height);
    // An inactive window under the pointer takes frame 2 + 1 = 3.
    g.cv.sprite_stretched(b.face, (active ? 0 : kInactiveFrames) + (on_button ? kHoverFrame : 0), x, y, width, height);
    if (on_button && !active) arm_tooltip(g, g.XPWNAME, 0, -b.tooltip_rise);
    const std::string title = g.XPWNAME;
    const int icon = g.XPICOP;
    resolve_taskbar_press(g, b.press, w, on_button, slot);
    // A negative icon draws none; icon_alpha counts only for the scaled icon.
    if (icon >= 0 && b.icon_size > 0)
        g.cv.sprite_stretched(b.icon, icon, x + b.icon_dx, y + b.icon_dy, b.icon_size, b.icon_size, kUntinted, b.icon_alpha);
    else if (icon >= 0)
        g.cv.sprite(b.icon, icon, x + b.icon_dx, y + b.icon_dy);
    if (title.empty()) return;
    g.cv.set_font(b.font);
    g.cv.set_colour(b.text_colour);
    g.cv.set_halign(HAlign::Left);
    g.cv.text(x + b.text_dx, y + b.text_dy,
              fitted_taskbar_caption(g.cv, title, width, width - b.text_dx - b.text_right_margin));
}

}  // namespace rd
