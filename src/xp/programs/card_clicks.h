// Solitaire's board under the pointer: the menu bar's two labels, then, with
// no menu open, a pick-up (a card, a run, the stock, a hidden card of an empty
// column) or, with cards in hand, their drop on a pile or their return.
#pragma once

namespace rd {

struct Game;

// A left press inside Solitaire's window w (the board, window 11).
void press_card_board_xp(Game& g, int w);

}  // namespace rd
