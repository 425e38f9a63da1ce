// What the window lists keep whatever the player does, for the monkey tests:
// J31pmain and PROGACTIVITY packed (every used entry before the first free
// one, all within the lists' capacity), each entry a window listed once,
// JXProgactmax counting PROGACTIVITY's used entries, and the active window,
// if any, shown.
#pragma once
#include <string>

#include "core/game.h"

namespace rd::test {

// What is broken, or "" when everything holds.
std::string broken_window_lists(const Game& g);

}  // namespace rd::test
