// Solitaire's two dialogs, variants of the shared dialog window:
// "Select Card Back" (variant 11) and "Options" (variant 12). Choices wait in
// the card engine's pending values; OK applies them, Cancel leaves them
// pending for the next opening.
#pragma once

namespace rd {

struct Game;

// A left press inside the shared dialog window w while it shows variant 11 or 12.
void press_card_dialog_xp(Game& g, int w);

}  // namespace rd
