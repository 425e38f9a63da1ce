// The Calculator (window 14) in its standard layout: the display, the memory
// box and 27 keys. The arithmetic is the shared calculator engine's; the window
// shows its display and turns presses on its keys into the engine's key codes.
#pragma once

namespace rd {

struct Game;

void paint_calculator(Game& g);
// A left press handed to the active Calculator: one engine key for the key
// whose drawn box holds the pointer, nothing in the gaps or on "%".
void press_calculator(Game& g, int w);

}  // namespace rd
