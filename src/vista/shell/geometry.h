// The Vista windows' default rectangles, set by every Vista reset. Every
// window is marked shown, yet none is drawn until the opener lists it; most
// take the whole desktop above the taskbar, the full-screen ones reach past
// every edge of the screen.
#pragma once

namespace rd {

struct Game;

void JVIPROGRAMS(Game& g);

}  // namespace rd
