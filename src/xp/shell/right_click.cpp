#include "xp/shell/right_click.h"

#include <algorithm>

#include "assets/paint/paint_layout.h"
#include "core/engines/engines.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "core/menu_layout.h"
#include "core/window_menu.h"
#include "xp/shell/descriptor.h"

namespace rd {

namespace {

constexpr int kDesktopMenu = 999;
constexpr int kTaskbarMenuDy = 117;
constexpr int kRightPress = 2;
constexpr int kMineGame = 7;
constexpr int kPaint = 17;
// The colour box's two rows, their drawn tops from the window's bottom edge.
constexpr int kColourRowFromBottom[] = {53, 41};
constexpr int kAccessibility = 903;
// The desktop menu's size: opened past these it moves back onto the screen.
constexpr int kDesktopMenuW = 105, kDesktopMenuH = 108;
constexpr int kDesktopMenuRight = 375, kDesktopMenuBottom = 252;

constexpr Rect kTaskbarBand = {.x1 = 62, .y1 = 335, .x2 = 402, .y2 = 100000};

// Outside the Start menu and whatever cascades are open; below y 333 the
// press never counts as outside.
bool outside_start_menu(const Game& g) {
    const int x = g.global._posX, y = g.global._posY;
    if (y < 46) return true;
    if (g.JXPOPENMENU == 0) return x > 228 && y < 333;
    if (g.JXPOPENMENU2 == 0) return (x > 284 && y < 333) || (x > 228 && y < 154);
    if (g.JXPOPENMENU3 == kAccessibility) return (x > 459 && y < 333) || (x > 228 && y < 143);
    return (x > 459 && y < 333) || (x > 228 && x < 284 && y < 154) || (x > 283 && y < 143);
}

bool on_shown_window(const Game& g) {
    for (int i = std::min(g.JXProgactmax, kListCapacity) - 1; i >= 0; --i) {
        const int w = g.PROGACTIVITY[i];
        if (w < 0 || w >= kWindows || g.W31MZ[w] != 0) continue;
        if (hit_drawn(g, g.W31PX[w], g.W31PY[w], g.W31PX[w] + g.W31SX[w], g.W31PY[w] + g.W31SY[w])) return true;
    }
    return false;
}

// A right press on a swatch picks the secondary colour; a touch picks the
// side the tap stands for.
void pick_paint_colour(Game& g) {
    const int w = kPaint;
    for (int row = 0; row < paint_box::kRows; ++row)
        for (int k = 0; k < paint_box::kColumns; ++k) {
            const int x = g.W31PX[w] + paint_box::kFirstCellX + paint_box::kCellPitch * k;
            const int y = g.W31PY[w] + g.W31SY[w] - kColourRowFromBottom[row];
            if (!hit_drawn(g, Rect::sized(x, y, paint_box::kCellSize, paint_box::kCellSize))) continue;
            const int colour = paint_box::kColours[row][k];
            if (g.global.touchmode == 1 && g.global.touchclick == 0) g.pricol = colour;
            else g.secol = colour;
        }
}

void toggle_level_one(Game& g, int menu) {
    if (g.JXPOPENMENU != menu) {
        g.JXPOPENMENU = menu;
        g.JXPOPENMENU2 = 0;
        g.JXPOPENMENU3 = 0;
    } else {
        g.JXPOPENMENU = 0;
    }
}

}  // namespace

void JXPGLOBALRCLK(Game& g) {
    const int x = g.global._posX, y = g.global._posY;
    g.JXPIGNORE2 = 0;
    if (hit_raw(g, kTaskbarBand)) {
        g.JXPIGNORE2 = 1;
        if (g.J31pmain[0] >= 0) {
            g.JXPClicktskb = kRightPress;
        } else {
            toggle_level_one(g, kTaskbarMenu);
            g.JXPMWinX = x;
            g.JXPMWinY = y - kTaskbarMenuDy;
        }
    }
    if (g.global._program == 1) {
        if (outside_start_menu(g)) {
            g.global._program = 0;
            close_menu_levels(g);
        } else {
            g.JXPIGNORE2 = 1;
        }
    }
    g.JXPIGNORE = on_shown_window(g) ? 1 : 0;
    if (g.JXPIGNORE == 0 && g.JXPIGNORE2 == 0) {
        g.JXPWactive = -1;
        toggle_level_one(g, kDesktopMenu);
        g.JXPMWinX = x;
        g.JXPMWinY = y - kWindowDrop;
        if (g.JXPMWinX > kDesktopMenuRight) g.JXPMWinX -= kDesktopMenuW;
        if (g.JXPMWinY > kDesktopMenuBottom) g.JXPMWinY -= kDesktopMenuH;
    }
    // The active window's own action, wherever the press lies.
    if (g.JXPWactive == kMineGame) JRCLKMINE9X(g, kMineGame);
    else if (g.JXPWactive == kSolitaireXp) JXPSOLAUT(g);
    else if (g.JXPWactive == kPaint) pick_paint_colour(g);
}

}  // namespace rd
