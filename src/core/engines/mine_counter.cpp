// The mine game's three-digit counters (mines left, time), as the windows of
// every edition draw them.
#include <algorithm>
#include <cmath>
#include "core/engines/engines.h"
#include "core/game.h"

namespace rd {

std::array<int, 3> mine_counter_frames(double value) {
    // Three places hold -99..999: a minus sign takes the first place, and a
    // value beyond the range stays at its end rather than wrapping.
    const int v = std::clamp(static_cast<int>(std::floor(value)), -99, 999);
    const int a = std::abs(v);
    return {v < 0 ? kCounterMinus : a / 100, a / 10 % 10, a % 10};
}

void draw_mine_counter(Game& g, double value, int x, int y) {
    const std::array<int, 3> frames = mine_counter_frames(value);
    for (int i = 0; i < 3; ++i) {
        const int px = x + 13 * i;
        if (frames[static_cast<size_t>(i)] == kCounterMinus) g.cv.sprite("J31minedm", 0, px, y);
        else g.cv.sprite("J31mined", frames[static_cast<size_t>(i)], px, y);
    }
}

}  // namespace rd
