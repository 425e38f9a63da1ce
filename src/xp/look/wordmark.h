// The XP logo as its screens set it: the flag, "Microsoft" small over a large
// "Windows" and the orange "xp" above the end of it.
#pragma once

namespace rd {

struct Game;

// Its width, to set it against something on its right.
int xp_wordmark_width(Game& g);
// With the flag's top left at x, y.
void draw_xp_wordmark(Game& g, int x, int y);

}  // namespace rd
