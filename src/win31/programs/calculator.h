// The 3.1 Calculator (window 7): the display of the shared calculator engine
// over the keypad picture, its memory mark, and the keys and Edit rows that
// feed the engine.
#pragma once

namespace rd {

struct Game;

inline constexpr int kCalculator31 = 7;

// Draws the window while it is shown, its open menu excepted.
void paint_calculator31(Game& g);
// A left press in the window: the key under the pointer's tip, once; a press
// between keys does nothing.
void press_calculator31(Game& g);
// Edit "Copy": the display into the calculator's clipboard.
void copy_display31(Game& g);
// Edit "Paste": a clipboard that holds a number goes through the engine key
// by key; any other text is left unpasted.
void paste_number31(Game& g);

}  // namespace rd
