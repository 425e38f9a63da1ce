// The screen 3.1 shows while it starts: its flag and name on black.
#pragma once

namespace rd {

struct Game;

void paint_logo_screen_31(Game& g);

}  // namespace rd
