#include "nt4/desktop/taskbar_button.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "family/classic/widgets.h"
#include "ed95/shell/taskbar_button.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/lifecycle.h"
#include "nt4/desktop/menus.h"

namespace rd {

namespace {

constexpr int kWindowMenu = 1000;
constexpr int kTaskbarMenu = 1001;
constexpr int kLeftPress = 1, kRightPress = 2;
constexpr int kBevel = 2;
constexpr int kMenuRise = 130;  // the menus open above the taskbar

void toggle_level_one(Game& g, int id) { g.JXPOPENMENU = g.JXPOPENMENU == id ? 0 : id; }

void resolve_pending_press(Game& g, int w, bool on_button, bool last) {
    if (g.JXPClicktskb == kLeftPress) {
        if (on_button) {
            g.JXPClicktskb = 0;
            JNT4PROGCLOSER(g, w, g.JXPWactive == w ? kMinimise : kRestore);
        } else if (last) {
            g.JXPClicktskb = 0;  // between or beside the buttons
        }
    } else if (g.JXPClicktskb == kRightPress) {
        if (on_button || last) {
            const int menu = on_button ? kWindowMenu : kTaskbarMenu;
            toggle_level_one(g, menu);
            if (on_button) g.JXPMWin = w;
            place_menu_nt4(g, menu, g.global._posX, g.global._posY - kMenuRise);
            g.JXPClicktskb = 0;
        }
    }
}

}  // namespace

void JNT4DRWBAR(Game& g, int w, int x, int y, int width, int height, int slot) {
    JNT4WEXT(g, w);
    const bool active = g.JXPWactive == w;
    if (active) J95BT2(g, x, y, 1, width, height, "", 3, 3, 0);
    else J95BT(g, x, y, 1, width, height, "", 3, 3, 0);
    const bool on_button = hit_drawn_box(g, x, y, width, height);
    const bool last = slot + 1 >= kListCapacity || g.J31pmain[slot + 1] == -1;
    g.cv.push_clip({.x1 = x + kBevel, .y1 = y + kBevel, .x2 = x + width - kBevel, .y2 = y + height - kBevel});
    if (g.XPICOP >= 0) g.cv.sprite("JNT4minicon1", g.XPICOP, x + 4, y + 3);
    g.cv.set_font(active ? "msans7b" : "msans7");
    g.cv.set_colour(0);
    g.cv.text(g.XPICOP >= 0 ? x + 22 : x + 5, y + 5, taskbar_caption(g.XPWNAME, width));
    g.cv.pop_clip();
    resolve_pending_press(g, w, on_button, last);
}

}  // namespace rd
