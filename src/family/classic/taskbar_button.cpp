#include "family/classic/taskbar_button.h"

#include <string>

#include "core/game.h"
#include "core/hit_test.h"

namespace rd {

namespace {

constexpr int kBevel = 2;      // the raised or held edges around the face
constexpr int kFaceInset = 3;  // where the face's own caption would stand; the buttons have none
constexpr int kTitleColour = 0;

// The icon and title from this frame's description of the window; they stay
// on the button's face, however narrow twenty buttons make it.
void paint_caption(Game& g, const ClassicTaskbarButton& b, int x, int y, int width, bool active, bool on_button) {
    const std::string& title = g.XPWNAME;
    const int icon = g.XPICOP;
    if (icon >= 0) g.cv.sprite(b.icon, icon, x + b.icon_dx, y + b.icon_dy);
    if (title.empty()) return;
    g.cv.set_font(active ? b.active_font : b.font);
    g.cv.set_colour(kTitleColour);
    const int text_dx = icon >= 0 ? b.text_dx : b.bare_text_dx;
    g.cv.text(x + text_dx, y + b.text_dy, fitted_taskbar_caption(g.cv, title, width, width - kBevel - text_dx));
    if (b.tooltip && on_button) arm_tooltip(g, title, 0, -b.tooltip_rise);
}

}  // namespace

void paint_classic_taskbar_button(Game& g, const ClassicTaskbarButton& b, int w, int x, int y, int width, int height,
                                  int slot) {
    b.describe(g, w);
    const bool active = g.JXPWactive == w;
    (active ? b.held : b.raised)(g, x, y, 1, width, height, "", kFaceInset, kFaceInset, 0);
    const bool on_button = hit_drawn_box(g, x, y, width, height);
    g.cv.push_clip({.x1 = x + kBevel, .y1 = y + kBevel, .x2 = x + width - kBevel, .y2 = y + height - kBevel});
    paint_caption(g, b, x, y, width, active, on_button);
    g.cv.pop_clip();
    resolve_taskbar_press(g, b.press, w, on_button, slot);
}

}  // namespace rd
