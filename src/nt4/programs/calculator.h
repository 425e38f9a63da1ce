// The NT 4.0 Calculator (window 14) in its standard layout: the display, the
// memory box with its "M" and 27 keys as push buttons that never take the
// keyboard focus. The arithmetic is the shared calculator engine's.
#pragma once

namespace rd {

struct Game;

// A link of the content chain.
void paint_calculator_nt4(Game& g);
// A left press handed to the active Calculator: one engine key for the key
// whose drawn box holds the pointer, nothing in the gaps or on "%".
void press_calculator_nt4(Game& g);

}  // namespace rd
