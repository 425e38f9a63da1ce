#include "core/fixed_screen.h"

#include "core/game.h"

namespace rd {

namespace {

bool answers_now(const Game& g, const FixedButton& b) {
    if (b.level != g.global.level || b.step != g.global._fileloader) return false;
    if (g.global._bios_time <= b.deaf_until) return false;
    if (b.window == kAnyWindow) return true;
    return g.JXPWactive == b.window && g.MULTIP[b.window].num() == b.sub_state;
}

}  // namespace

const FixedButton* fixed_button_under_pointer(const Game& g, std::span<const FixedButton> buttons) {
    for (const FixedButton& b : buttons)
        if (answers_now(g, b) && hit_raw(g, b.box)) return &b;
    return nullptr;
}

void go_to_step(Game& g, double step) {
    g.global._fileloader = step;
    g.global._bios_time = 0;
}

bool press_fixed_button(Game& g, std::span<const FixedButton> buttons, void (*own_move)(Game&, const FixedButton&)) {
    const FixedButton* b = fixed_button_under_pointer(g, buttons);
    if (!b) return false;
    if (b->move == kMoveToStep) go_to_step(g, b->to);
    else own_move(g, *b);
    return true;
}

}  // namespace rd
