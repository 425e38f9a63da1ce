/*
 * Routes a press, key or text to its receiver: while a controller screen is showing, the edition
 * gets nothing, even if that screen has no handler for the input. Otherwise the running edition's
 * roles or the typed-field code take it. Handlers act on the shared Game, and a left press
 * compares J31MOV before and after them to notice a new drag.
 */
#include "core/dispatch.h"

#include "core/editions.h"
#include "core/engines/engines.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "core/screens.h"
#include "core/typed_fields.h"

namespace rd {

namespace {

void run(EditionHandler h, Game& g) {
    if (h) h(g);
}

// The dispatchers only name the window they picked up; the controller keeps
// the offset between the pointer and the window's corner from that press on.
void take_grab_offset(Game& g, int dragged_before) {
    const int w = g.J31MOV;
    // Only a change of J31MOV during this press counts, so a drag already under way keeps its
    // offset. A pointer at x 130 on a window at 100 gives pdright 30.
    if (w == dragged_before || w < 0 || w >= kWindows) return;
    g.pdright = g.global._posX - g.W31PX[w];
    g.pddown = g.global._posY - g.W31PY[w];
}

}  // namespace

void dispatch_left_press(Game& g) {
    if (controller_screen_showing(g)) {
        if (const ControllerScreen* s = controller_screen(g.global.level); s && s->press) s->press(g);
        return;
    }
    const EditionRoles& e = *g.edition;
    // The press belongs to the phase it was made in, even when a handler moves on.
    const bool desktop = in_desktop_phase(g);
    const int dragged_before = g.J31MOV;
    const auto desktop_click = [&] {
        if (!desktop) return;
        run(e.desktop_click, g);
        run(e.after_desktop_click, g);
    };
    if (e.desktop_click_first) {
        desktop_click();
        run(e.fixed_click, g);
    } else {
        run(e.fixed_click, g);
        desktop_click();
    }
    take_grab_offset(g, dragged_before);
}

void dispatch_right_press(Game& g) {
    if (controller_screen_showing(g)) return;
    if (in_desktop_phase(g)) run(g.edition->right_click, g);
}

void tab_focus_next(Game& g) {
    if (g.tabLimit < 0) return;
    // With tabLimit 2 the index runs 0, 1, 2, 0; a negative index or one past the limit also
    // restarts at 0.
    g.tabIndex = g.tabIndex < 0 || g.tabIndex >= g.tabLimit ? 0 : g.tabIndex + 1;
    g.tabChoise = g.tabIndex;
}

void dispatch_key(Game& g, Key k) {
    if (controller_screen_showing(g)) {
        if (const ControllerScreen* s = controller_screen(g.global.level); s && s->key) s->key(g, k);
        return;
    }
    const EditionRoles& e = *g.edition;
    switch (k) {
        case Key::Enter:
            // The typed-field code takes Enter before the edition's handler, so the handler works
            // on the state it leaves.
            type_enter(g);
            run(e.key_enter, g);
            break;
        case Key::Escape: run(e.key_escape, g); break;
        case Key::Space: run(e.key_space, g); break;
        case Key::Next: run(e.key_next, g); break;
        case Key::Previous: run(e.key_previous, g); break;
        case Key::Tab:
            if (e.tab_focus) tab_focus_next(g);
            break;
        case Key::Backspace: type_backspace(g); break;
        case Key::CtrlAltDel: run(e.key_ctrl_alt_del, g); break;
    }
}

void dispatch_text(Game& g, std::string_view utf8) {
    if (utf8.empty() || controller_screen_showing(g)) return;
    type_text(g, utf8);
}

void press_calculator_key(Game& g, int w, std::span<const CalculatorKey> keys) {
    if (w < 0 || w >= kWindows) return;
    for (const CalculatorKey& k : keys) {
        if (!hit_drawn_box(g, g.W31PX[w] + k.x, g.W31PY[w] + k.y, k.w, k.h)) continue;
        // A key without a code still ends the search, so a key listed later under the same point
        // is not pressed.
        if (k.code) J31calculator(g, k.code);
        return;
    }
}

}  // namespace rd
