// The XP Calculator's face (window 9): the display, the memory mark and the
// keys, each drawn on the box its press handler tests.
#pragma once
#include <span>
#include <string_view>

#include "platform/rect.h"

namespace rd {

struct Game;

struct CalculatorKeyXp {
    std::string_view caption;
    Rect box;       // from the window's corner
    bool red;       // memory, clearing and operator keys; the digits are blue
};
std::span<const CalculatorKeyXp> calculator_keys_xp();

void paint_calculator_xp(Game& g);

}  // namespace rd
