// The 3.1 setup's text-mode screens: the welcome, and the choice between
// Express and Custom Setup, white and grey on blue with the key legend along
// the bottom.
#pragma once

namespace rd {

struct Game;

void paint_setup_welcome31(Game& g);
void paint_setup_method31(Game& g);

}  // namespace rd
