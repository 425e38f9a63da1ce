#include "ed95/shell/window_branches.h"

#include <algorithm>
#include <array>

#include "core/engines/engines.h"
#include "core/game.h"
#include "ed95/windows/content_press.h"

namespace rd {

namespace {

using PressBranch = void (*)(Game& g);

struct Branch {
    int w;
    PressBranch run;
};

void mine_flag(Game& g) { JRCLKMINE9X(g, 33); }

// Left presses inside a window's client area; a window without a row ignores them.
constexpr std::array<Branch, 0> kLeftBranches = {};

// Right presses: the mine game flags a cell, the card game plays to the foundations.
// clang-format off
constexpr std::array<Branch, 2> kRightBranches = {{
    {.w = 33, .run = mine_flag},
    {.w = 32, .run = JXPSOLAUT},
}};
// clang-format on

template <size_t N>
void run_branch(const std::array<Branch, N>& table, Game& g, int w) {
    const auto it = std::find_if(table.begin(), table.end(), [w](const Branch& b) { return b.w == w; });
    if (it != table.end()) it->run(g);
}

}  // namespace

// The windows' own contents answer after the shell's rows.
void run_window_press(Game& g, int w) {
    run_branch(kLeftBranches, g, w);
    run_content_press(g, w);
}

void run_window_right_press(Game& g, int w) {
    run_branch(kRightBranches, g, w);
    run_content_right_press(g, w);
}

}  // namespace rd
