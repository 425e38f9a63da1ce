#include "ed95/shell/taskbar_button.h"

#include <algorithm>
#include <iterator>

#include "core/game.h"
#include "core/hit_test.h"
#include "family/classic/widgets.h"
#include "ed95/shell/descriptor.h"
#include "ed95/shell/lifecycle.h"

namespace rd {

namespace {

constexpr int kWindowMenu = 1000;
constexpr int kTaskbarMenu = 1001;

struct CaptionCut {
    int width;
    int limit;  // characters shown whole
};

// clang-format off
constexpr CaptionCut kCaptionCuts[] = {
    {.width = 121, .limit = 18},
    {.width = 101, .limit = 14},
    {.width = 84,  .limit = 10},
    {.width = 67,  .limit = 6},
};
// clang-format on
constexpr int kNarrowLimit = 3;
constexpr int kBevel = 2;  // the raised or pressed edges around the face

void toggle_level_one(Game& g, int id) { g.JXPOPENMENU = g.JXPOPENMENU == id ? 0 : id; }

void resolve_pending_press(Game& g, int w, bool on_button, bool last) {
    if (g.JXPClicktskb == 1) {
        if (on_button) {
            g.JXPClicktskb = 0;
            J95PROGCLOSER(g, w, g.JXPWactive == w ? kMinimise : kRestore);
        } else if (last) {
            g.JXPClicktskb = 0;  // between or beside the buttons
        }
    } else if (g.JXPClicktskb == 2) {
        if (on_button) {
            toggle_level_one(g, kWindowMenu);
            g.JXPMWin = w;
            g.JXPMWinX = g.global._posX;
            g.JXPMWinY = g.global._posY - 100;
            g.JXPClicktskb = 0;
        } else if (last) {
            toggle_level_one(g, kTaskbarMenu);
            g.JXPMWinX = g.global._posX;
            g.JXPMWinY = g.global._posY - 90;
            g.JXPClicktskb = 0;
        }
    }
}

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
    if (!on_button) return;
    g.nvdrwttvar = 1;
    if (g.nvdrwttxt != title) {
        g.nvdrwttpx = g.global._posX;
        g.nvdrwttpy = g.global._posY - 15;
    }
    g.nvdrwttxt = title;
}

}  // namespace

std::string taskbar_caption(std::string_view title, int width) {
    const auto cut = std::find_if(std::begin(kCaptionCuts), std::end(kCaptionCuts),
                                  [width](const CaptionCut& c) { return c.width == width; });
    const size_t limit = static_cast<size_t>(cut != std::end(kCaptionCuts) ? cut->limit : kNarrowLimit);
    if (title.size() <= limit) return std::string(title);
    return std::string(title.substr(0, limit - 1)) + "...";
}

void J95DRWBAR1(Game& g, int w, int x, int y, int width, int height, int slot) {
    J95WEXT(g, w);
    // The look is decided before the press is carried out: a button pressed
    // to minimise its window still looks pressed in this frame.
    const bool active = g.JXPWactive == w;
    if (active) J95BT2(g, x, y, 1, width, height, "", 3, 3, 0);
    else J95BT(g, x, y, 1, width, height, "", 3, 3, 0);

    const bool on_button = hit_drawn_box(g, x, y, width, height);
    const bool last = g.J31pmain[slot + 1] == -1;
    // The closer describes w again, so the button shows what w was before the press.
    // Icon and title stay on the button's face, however narrow twenty buttons make it.
    g.cv.push_clip({.x1 = x + kBevel, .y1 = y + kBevel, .x2 = x + width - kBevel, .y2 = y + height - kBevel});
    paint_caption(g, x, y, width, active, on_button);
    g.cv.pop_clip();
    resolve_pending_press(g, w, on_button, last);
}

}  // namespace rd
