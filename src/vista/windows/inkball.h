// InkBall's face (window 48): the still board of a new game, the score band
// with its counts above the board, the wall of grey blocks round the edge
// with a hole in two corners, and three blocks in the middle.
#pragma once

namespace rd {

struct Game;

void draw_inkball_vista(Game& g);

}  // namespace rd
