// A left press on the server desktop's windows, as the controller hands it
// on: the topmost shown window under the pointer becomes active first (a
// window's title strip, left of its caption cells, picks it up and the next
// press drops it), then the window handler acts, so a press on an inactive
// window's caption cell both activates it and acts.
#pragma once

namespace rd {

struct Game;

void server_window_press(Game& g);

}  // namespace rd
