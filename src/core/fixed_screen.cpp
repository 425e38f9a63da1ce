/*
 * Looks through a table for the first button that fits the current level, step, clock and window
 * and holds the pointer, then changes the step or hands the button to own_move.
 */
#include "core/fixed_screen.h"

#include "core/game.h"

namespace rd {

bool fixed_button_answers(const Game& g, const FixedButton& b) {
    if (b.level != g.global.level || b.step != g.global._fileloader) return false;
    if (g.global._bios_time.at_most(b.deaf_until)) return false;
    // Leaving here keeps kAnyWindow (-1) from indexing MULTIP when no window is active.
    if (b.window == kAnyWindow) return true;
    return g.JXPWactive == b.window && g.MULTIP[b.window].num() == b.sub_state;
}

void apply_fixed_button(Game& g, const FixedButton& b, void (*own_move)(Game&, const FixedButton&)) {
    if (b.move == kMoveToStep) go_to_step(g, b.to);
    else own_move(g, b);
}

const FixedButton* fixed_button_under_pointer(const Game& g, std::span<const FixedButton> buttons) {
    for (const FixedButton& b : buttons)
        if (fixed_button_answers(g, b) && hit_raw(g, b.box)) return &b;
    return nullptr;
}

void go_to_step(Game& g, double step) {
    g.global._fileloader = step;
    // The clock restarts with the step, so deaf_until counts from the arrival there.
    g.global._bios_time = 0;
}

bool press_fixed_button(Game& g, std::span<const FixedButton> buttons, void (*own_move)(Game&, const FixedButton&)) {
    const FixedButton* b = fixed_button_under_pointer(g, buttons);
    if (!b) return false;
    apply_fixed_button(g, *b, own_move);
    return true;
}

}  // namespace rd
