/*
 * Carries out a press in the Welcome Center by testing it against the header's tables. The scroll
 * offset is read once, before the arrows can change it, and handed to the tile and expander tests.
 * No step ends the press for the others, so their order matters.
 */
#include "vista/shell/welcome_center_clicks.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "vista/shell/window_press_rules.h"

namespace rd {

namespace {

int scroll_limit(const Game& g) {
    for (const WelcomeScrollLimit& l : kWelcomeScrollLimits)
        if (g.MULTIP3[kWelcomeCenterVista].equals(l.expansion)) return l.limit;
    // An expansion value that the table does not hold gets the first row's limit, 70.
    return kWelcomeScrollLimits[0].limit;
}

void arrows(Game& g, int w) {
    const int offset = g.MULTIP2[w].inum();
    if (on_window_box(g, w, kWelcomeUpArrow)) {
        // At offset 0 the test 0 >= 5 fails, so the list stays at its top; from 10 it goes back to
        // 0.
        if (offset >= kWelcomeScrollStep / 2) g.MULTIP2[w].set(offset - kWelcomeScrollStep);
    } else if (on_window_box(g, w, kWelcomeDownArrow)) {
        // With a limit of 70, a press at 60 moves to 70 and the next one does nothing.
        if (offset < scroll_limit(g)) g.MULTIP2[w].set(offset + kWelcomeScrollStep);
    }
}

void details_link(Game& g, int w) {
    const int selected = g.MULTIP[w].inum();
    for (const WelcomeLink& l : kWelcomeLinks) {
        if (selected < l.first || selected > l.last) continue;
        if (on_window_box(g, w, l.box)) run_item_command(g, l.command);
        return;
    }
}

// The press's height as drawn in the window.
bool in_tile_band(const Game& g, int w) {
    const int y = g.global._posY + kWindowDrop - g.W31PY[w];
    return y > kWelcomeTilesTop && y < g.W31SY[w] - kWelcomeTilesBottomOff;
}

Rect tile_box(const WelcomeTile& t) { return {t.x1, t.y1, t.x2, t.y2}; }

void tiles(Game& g, int w, int scrolled) {
    if (!in_tile_band(g, w)) return;
    const int shift = welcome_second_group_shift(g);
    for (const WelcomeTile& t : kWelcomeTiles) {
        if (!welcome_tile_shown(g, t)) continue;
        // Tile 7 spans 294 to 332; with the first group expanded and 200 scrolled it is tested at
        // 294 + 132 - 200 = 226 to 264.
        if (!on_window_box(g, w, tile_box(t), (t.shifted ? shift : 0) - scrolled)) continue;
        if (select_or_act(g, w, t.tile)) run_item_command(g, t.command);
    }
}

void expanders(Game& g, int w, int scrolled) {
    if (on_window_box(g, w, kWelcomeFirstExpander, -scrolled))
        g.viwelcbutton[0] = 1;
    else if (on_window_box(g, w, kWelcomeSecondExpander, welcome_second_group_shift(g) - scrolled))
        g.viwelcbutton[1] = 1;
}

}  // namespace

bool welcome_tile_shown(const Game& g, const WelcomeTile& t) {
    switch (t.shown) {
        case WelcomeGroup::Always: return true;
        case WelcomeGroup::FirstExpanded: return g.viwelcbutton[0] == 1;
        case WelcomeGroup::SecondExpanded: return g.viwelcbutton[1] == 1;
    }
    return false;
}

int welcome_second_group_shift(const Game& g) { return g.viwelcbutton[0] == 1 ? kWelcomeSecondGroupShift : 0; }

// The tiles and expanders lie where the press's picture showed them: the
// offset and the groups as they were before this press changed them.
void press_welcome_center_vista(Game& g, int w) {
    const int scrolled = g.MULTIP2[w].inum();
    arrows(g, w);
    details_link(g, w);
    tiles(g, w, scrolled);
    // Kept last: were the first group expanded earlier, an unscrolled press at height 275 on its
    // link would also select tile 13, whose box starts at 273.
    expanders(g, w, scrolled);
}

}  // namespace rd
