// 2000's wait box (window 1, variants 1 and 2): the banner, the line that
// says what the starting or stopping system is doing by the time since the box
// came up (global._bios_time), and the running bar.
#pragma once
#include <string_view>

namespace rd {

struct Game;

// The line for a variant (1 start-up, 2 shut-down) at time t; empty for another variant.
std::string_view wait_box_text(int variant, int t);

// Draws the box's contents in the window in `window`.
void wait_box(Game& g);

}  // namespace rd
