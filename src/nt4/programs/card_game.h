// The NT 4.0 card game (window 11): the table drawn from the shared card
// engine at NT 4.0's card size, its presses (the menu labels, picking cards up
// and dropping them), the status bar with the win run, and its two child
// dialogs, the card backs (kind 1) and the options (kind 2), which stay at
// their places on the screen when the window moves.
#pragma once

namespace rd {

struct Game;

inline constexpr int kCardGameNt4 = 11;
// Where the dialogs stand on the screen: card backs, options.
inline constexpr int kCardBacksDialogX = 297, kCardOptionsDialogX = 296, kCardDialogsY = 205;

// The table, the status bar, the dialog shown and the held cards; a link of
// the content chain.
void paint_card_game_nt4(Game& g);
// Every left press the desktop hands to the window.
void press_card_game_nt4(Game& g);

// The contents of the child dialog of kind `kind` at winchildX, winchildY.
void JNT4CONC(Game& g, int kind);
// A press while the dialog is shown (whatever menu is open).
void press_card_dialog_nt4(Game& g);

}  // namespace rd
