// The transfer page (window 5), which covers the screen: its own title row
// with the close control of the window's press table, and the first page of
// the transfer wizard, its welcome, what can be moved and its "Next" button.
#pragma once

namespace rd {

struct Game;

void draw_easy_transfer_vista(Game& g);

}  // namespace rd
