/*
 * Runs a table of caption buttons against the active window and calls the action of a button that
 * is shown and hit. It also switches a window between maximised in place and its former rectangle.
 */
#include "core/caption_press.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "core/window_lifecycle.h"

namespace rd {

namespace {

bool on_button(const Game& g, int w, const CaptionPress& b) {
    const Rect box = b.box.moved(g.W31PX[w] + g.W31SX[w], g.W31PY[w]);
    return b.raw ? hit_raw(g, box) : hit_drawn(g, box, b.drop);
}

}  // namespace

void press_caption_buttons(Game& g, const CaptionPresses& presses) {
    const int first = g.JXPWactive;
    for (const CaptionPress& b : presses.buttons) {
        const int a = presses.reread_active ? g.JXPWactive : first;
        // The range test must stand first, because a then indexes the window arrays.
        if (a < 0 || a >= kWindows || (g.*b.shown)[a] != 1 || !on_button(g, a, b)) continue;
        b.act(g, a);
        if (presses.marks_taken) g.JXPIGNORE = kCaptionPressTaken;
        // Without rereading, the first hit ends the pass.
        if (!presses.reread_active) return;
    }
}

void toggle_maximised_in_place(Game& g, const Rect& maximised, int w) {
    if (g.W31MX[w] == 0) maximise_in_place(g, maximised, w);
    else unmaximise_in_place(g, w);
}

}  // namespace rd
