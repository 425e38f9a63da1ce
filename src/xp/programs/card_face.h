// The XP Solitaire's face (window 11): the green table with the stock, the
// waste fanned three or one, the foundations and the seven columns, each card
// where the press handler looks for it; the status bar with the score and
// time; the held cards under the pointer.
#pragma once

namespace rd {

struct Game;

// Where the piles stand, from the window's corner; cards are 53 x 74.
inline constexpr int kCardColumnXp = 12, kCardColumnStepXp = 61;
inline constexpr int kCardTableauTopXp = 122, kCardFanStepXp = 10, kCardDownStepXp = 2;
inline constexpr int kCardStockXp = 12, kCardPileTopXp = 42, kCardWasteXp = 72, kCardWasteFanXp = 10;
inline constexpr int kCardFoundationXp = 195;  // pile 17; 16, 15 and 14 stand a column further right each

// The top of the face-up card in row r of column c.
int card_row_top_xp(const Game& g, int c, int row);

void paint_solitaire_xp(Game& g);

}  // namespace rd
