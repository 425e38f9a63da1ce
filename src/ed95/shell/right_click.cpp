#include "ed95/shell/right_click.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "core/window_menu.h"
#include "ed95/shell/menus.h"
#include "ed95/shell/window_branches.h"

namespace rd {

namespace {

constexpr int kDesktopMenu = 1;
constexpr int kMultimediaCascade = 903;

// The desktop menu is 95 px wide and 119 px high; near the right and bottom
// edges it opens to the left and upwards.
constexpr int kDesktopMenuRightLimit = 375, kDesktopMenuShiftX = 105;
constexpr int kDesktopMenuBottomLimit = 252, kDesktopMenuShiftY = 108;

void toggle_level_one(Game& g, int id) {
    if (g.JXPOPENMENU != id) {
        g.JXPOPENMENU = id;
        g.JXPOPENMENU2 = 0;
        g.JXPOPENMENU3 = 0;
    } else {
        g.JXPOPENMENU = 0;
    }
}

void taskbar_band(Game& g) {
    const int x = g.global._posX, y = g.global._posY;
    if (!(y > kRightBandTop && kRightBandX1 < x && x < kRightBandX2)) return;
    g.JXPIGNORE2 = 1;
    if (g.J31pmain[0] >= 0) {
        g.JXPClicktskb = 2;
        return;
    }
    toggle_level_one(g, kTaskbarMenu);
    g.JXPMWinX = x;
    g.JXPMWinY = y - 90;
}

// Outside the Start menu and the submenus open beside it.
bool outside_start_menu(const Game& g) {
    const int x = g.global._posX, y = g.global._posY;
    if (y < 46) return true;
    if (g.JXPOPENMENU == 0) return x > 228 && y < 333;
    if (g.JXPOPENMENU2 == 0) return (x > 284 && y < 333) || (x > 228 && y < 154);
    if (g.JXPOPENMENU3 == kMultimediaCascade) return (x > 459 && y < 333) || (x > 228 && y < 143);
    return (x > 459 && y < 333) || (228 < x && x < 284 && y < 154) || (x > 283 && y < 143);
}

void start_menu(Game& g) {
    if (g.global._program != 1) return;
    if (!outside_start_menu(g)) {
        g.JXPIGNORE2 = 1;
        return;
    }
    g.global._program = 0;
    close_menu_levels(g);
}

// A right press activates nothing and starts no drag; it only learns whether
// a window lies under the pointer.
void window_hit(Game& g) {
    g.JXPIGNORE = 0;
    for (int i = g.JXProgactmax - 1; i >= 0; --i) {
        const int w = g.PROGACTIVITY[i];
        if (w >= 0 && g.W31MZ[w] == 0 &&
            hit_drawn(g, g.W31PX[w], g.W31PY[w], g.W31PX[w] + g.W31SX[w], g.W31PY[w] + g.W31SY[w])) {
            g.JXPIGNORE = 1;
            return;
        }
    }
}

void desktop_menu(Game& g) {
    if (g.JXPIGNORE != 0 || g.JXPIGNORE2 != 0) return;
    g.JXPWactive = -1;
    toggle_level_one(g, kDesktopMenu);
    g.JXPMWinX = g.global._posX;
    g.JXPMWinY = g.global._posY - 7;
    if (g.JXPMWinX > kDesktopMenuRightLimit) g.JXPMWinX -= kDesktopMenuShiftX;
    if (g.JXPMWinY > kDesktopMenuBottomLimit) g.JXPMWinY -= kDesktopMenuShiftY;
}

}  // namespace

void J95GLOBALRCLK(Game& g) {
    g.JXPIGNORE2 = 0;
    taskbar_band(g);
    start_menu(g);
    window_hit(g);
    desktop_menu(g);
    if (g.JXPWactive >= 0) run_window_right_press(g, g.JXPWactive);
}

}  // namespace rd
