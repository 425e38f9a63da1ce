// The client areas of the NT 4.0 windows: the frame painter hands each window
// it draws to this chain once, after its frame, caption buttons and menu-bar
// labels and before its title icon.
#pragma once

namespace rd {

struct Game;

// Draws the client area of `window` (w on entry) and runs its timers. A
// branch that draws a box over its window leaves `window` at the box's
// number; the program windows are tested after that, on the number as it
// then stands.
void JNT4CON(Game& g, int w);

// The program windows, 10 to 31; nothing for any other number.
void JNT4CON2(Game& g);

}  // namespace rd
