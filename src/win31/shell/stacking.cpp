/*
 * Keeps the stack's order without a stored length: stacked_31 counts up to the first -1, and the
 * other functions build on that count. A gap would therefore hide the windows above it.
 */
#include "win31/shell/stacking.h"

#include "core/game.h"
#include "core/hit_test.h"

namespace rd {

int stacked_31(const Game& g) {
    int n = 0;
    while (n < kWindows && g.J31stack[n] != -1) ++n;
    return n;
}

void take_out_of_stack_31(Game& g, int w) {
    const int n = stacked_31(g);
    int to = 0;
    // Taking 7 out of 4, 7, 9 leaves 4, 9, and the freed end becomes -1.
    for (int i = 0; i < n; ++i)
        if (g.J31stack[i] != w) g.J31stack[to++] = g.J31stack[i];
    for (int i = to; i < n; ++i) g.J31stack[i] = -1;
}

void raise_31(Game& g, int w) {
    take_out_of_stack_31(g, w);
    const int n = stacked_31(g);
    if (n < kWindows) g.J31stack[n] = w;
}

int topmost_program_31(const Game& g) {
    const int n = stacked_31(g);
    return n > 0 ? g.J31stack[n - 1] : -1;
}

int program_at_31(const Game& g) {
    for (int i = stacked_31(g) - 1; i >= 0; --i) {
        const int w = g.J31stack[i];
        if (hit_drawn_box(g, g.W31PX[w], g.W31PY[w], g.W31SX[w], g.W31SY[w])) return w;
    }
    return -1;
}

}  // namespace rd
