/*
 * Turns a press on one of these Vista windows into its effect, driven by the tables in the header.
 * A window listed in the category pages has its rows and arrows tested; the others have their
 * boxes tested first, and the press falls back to the window-wide rule when no box was hit.
 * MULTIP[w] chooses which boxes count, while MULTIP2[w] holds the category page.
 */
#include "vista/shell/panel_clicks.h"

#include <algorithm>
#include <iterator>

#include "core/game.h"
#include "core/hit_test.h"
#include "core/text_helpers.h"
#include "core/window_lifecycle.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/descriptor.h"
#include "vista/shell/folder_clicks.h"
#include "vista/shell/lifecycle.h"
#include "vista/shell/window_press_rules.h"

namespace rd {

namespace {

constexpr int kStartPurblePlace = 44, kStartInkBall = 45;

// The rendering-mode notice starts the game the Games window chose.
void start_chosen_game(Game& g) {
    // Read after the notice has closed, so the choice must survive JVIPROGCLOSER. A value naming
    // neither game starts nothing.
    const Value& game = g.MULTIP2[kDialogHostVista];
    if (game.equals(kPurblePlaceGame)) JVIMCBANK(g, kStartPurblePlace);
    else if (game.equals(kInkBallGame)) JVIMCBANK(g, kStartInkBall);
}

void carry_out(Game& g, int w, PanelAction action, int value) {
    switch (action) {
        case PanelAction::CloseWindow: JVIPROGCLOSER(g, w, kClose); break;
        case PanelAction::Command: run_item_command(g, value); break;
        case PanelAction::Dead: screenblueadd(g); break;
        case PanelAction::SetPage: g.MULTIP[w].set(value); break;
        case PanelAction::SetSecondPage: g.MULTIP2[w].set(value); break;
        case PanelAction::CloseAndStart:
            JVIPROGCLOSER(g, w, kClose);
            start_chosen_game(g);
            break;
        case PanelAction::CloseAndPlay:
            JVIPROGCLOSER(g, w, kClose);
            g.MULTIP[kPurblePlaceVista].set(kPurbleGame);
            break;
        case PanelAction::CloseFullScreen:
            JVIPROGCLOSER(g, w, kClose);
            g.XPFULLSCREEN = 0;
            break;
    }
}

bool on_box(const Game& g, int w, const PanelBox& b) {
    return b.screen ? hit_raw(g, b.box) : on_window_box(g, w, b.box);
}

// The boxes of the window's state; the first hit acts. True when one did.
bool press_boxes(Game& g, int w) {
    // Read once, before an action can change it. With state 0, Media Center's button sets page 2;
    // returning true then keeps press_elsewhere from seeing that 2 and closing the window on the
    // same press.
    const double state = g.MULTIP[w].num();
    for (const PanelBox& b : kPanelBoxes) {
        if (b.w != w || state < b.first || state > b.last || !on_box(g, w, b)) continue;
        carry_out(g, w, b.action, b.value);
        return true;
    }
    return false;
}

void press_elsewhere(Game& g, int w) {
    for (const PanelElsewhere& e : kPanelElsewhere)
        if (e.w == w && !g.MULTIP[w].equals(e.except)) carry_out(g, w, e.action, 0);
}

// Points into the constant table, so the result stays valid; null means the window has no category
// pages.
const CategoryPages* category_pages(int w) {
    const auto it = std::find_if(std::begin(kCategoryPages), std::end(kCategoryPages),
                                 [w](const CategoryPages& p) { return p.w == w; });
    return it == std::end(kCategoryPages) ? nullptr : &*it;
}

// The rows first (only their acting rows do anything), then the arrows,
// which never leave the pages there are.
void press_category_page(Game& g, int w, const CategoryPages& p) {
    const int page = g.MULTIP2[w].inum();
    if (p.rows_right != 0) {
        for (int r = 1; r <= kCategoryRows; ++r) {
            // Rows are 56 px high from 52: row 3 spans 164 to 220, and on page 0 of System and
            // Maintenance it runs command 51.
            if (!on_window_box(g, w, category_row_box(p, r))) continue;
            for (const PageRow& a : p.acting_rows)
                if (a.page == page && a.row == r) run_item_command(g, a.command);
            // Ends only the row search. Security's first row reaches kSX - 7 and so overlaps the
            // up arrow, which must still be tested.
            break;
        }
    }
    if (on_window_box(g, w, kCategoryUpArrow)) {
        if (page > 0) g.MULTIP2[w].set(page - 1);
    } else if (on_window_box(g, w, kCategoryDownArrow)) {
        if (page < p.last_page) g.MULTIP2[w].set(page + 1);
    }
}

}  // namespace

// kPanelElsewhere isn't consulted, so a window listed there needs a box too.
bool panel_window(int w) {
    return category_pages(w) || std::any_of(std::begin(kPanelBoxes), std::end(kPanelBoxes),
                                            [w](const PanelBox& b) { return b.w == w; });
}

void press_panel_window_vista(Game& g, int w) {
    if (const CategoryPages* p = category_pages(w)) {
        press_category_page(g, w, *p);
        return;
    }
    if (!press_boxes(g, w)) press_elsewhere(g, w);
}

}  // namespace rd
