/*
 * Turns a left press into the activation of a window, the start or end of a drag, or the toggling
 * of the window menu. settle_window_press first sorts out presses already taken, then asks
 * activate_or_drag, which tries the active window before the open-window list.
 */
#include "core/window_press.h"

#include <algorithm>

#include "core/caption_press.h"
#include "core/game.h"

namespace rd {

namespace {

constexpr int kMenuDx = 5, kMenuDy = 22;  // the window menu opens below the title-bar icon

bool valid(int w) { return w >= 0 && w < kWindows; }

}  // namespace

bool activate_or_drag(Game& g, WindowHit on_window, WindowHit on_drag_strip) {
    const int a = g.JXPWactive;
    if (valid(a) && on_window(g, a)) {
        if (on_drag_strip(g, a) && g.J31MOV == -1) {
            // A press on a maximised window's strip starts no drag but still returns true, so the
            // window stays active.
            if (g.W31MX[a] == 0) g.J31MOV = a;
        } else if (g.J31MOV != -1) {
            g.J31MOV = -1;
            g.pdright = 0;
            g.pddown = 0;
        }
        return true;
    }
    // The newest listed window under the pointer is the topmost drawn there.
    for (int i = std::min(g.JXProgactmax, kListCapacity) - 1; i >= 0; --i) {
        const int w = g.PROGACTIVITY[i];
        if (valid(w) && on_window(g, w)) {
            g.JXPWactive = w;
            return true;
        }
    }
    return false;
}

void settle_window_press(Game& g, WindowHit on_window, WindowHit on_drag_strip) {
    if (g.JXPIGNORE == kCaptionPressTaken) {
        // The mark is used up by this one press, and JXPWactive stays as it was.
        g.JXPIGNORE = 0;
        return;
    }
    g.JXPIGNORE = 0;
    if (activate_or_drag(g, on_window, on_drag_strip)) g.JXPIGNORE = 1;
    else g.JXPWactive = -1;
}

void press_title_icon(Game& g, int w, int menu) {
    if (g.JXPOPENMENU != menu) {
        g.JXPOPENMENU = menu;
        g.tick = 1;
    } else {
        g.JXPOPENMENU = 0;
    }
    // Written on closing too, so these always describe the window whose icon was pressed last.
    g.JXPMWin = w;
    g.JXPMWinX = g.W31PX[w] + kMenuDx;
    g.JXPMWinY = g.W31PY[w] + kMenuDy;
}

}  // namespace rd
