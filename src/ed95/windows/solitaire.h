// Solitaire (window 32): the card table drawn from the shared card engine,
// its presses (the menu bar, picking cards up and dropping them), the status
// bar with the win run, and the two dialogs drawn inside the window, the card
// backs (kind 1) and the options (kind 2).
#pragma once

namespace rd {

struct Game;

inline constexpr int kSolitaire = 32;
// Where the window draws its dialogs, from its corner.
inline constexpr int kCardDialogX = 6, kCardDialogY = 37;

// The table, the status bar and the dialog shown; a link of the content chain.
void paint_solitaire(Game& g);
// Every left press the desktop hands to the window.
void press_solitaire(Game& g, int w);

// The contents of the dialog of kind `kind` at winchildX, winchildY.
void paint_card_dialog(Game& g, int kind);
// The dialog's presses, while it is shown (whatever menu is open).
void press_card_dialog(Game& g, int w);

}  // namespace rd
