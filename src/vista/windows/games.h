// The Games window's face (window 55): the three games in a row, drawn from
// the window's press table, the column headers, the right pane with the
// selected game's picture, ratings and note (or the performance note with
// nothing selected) and the details pane.
#pragma once

namespace rd {

struct Game;

void draw_games_vista(Game& g);

}  // namespace rd
