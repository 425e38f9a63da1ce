// The window front end: opens a window, runs the game 30 frames a second with the
// machine's mouse, touch and keys, shows the screen and plays the sounds.
#pragma once

namespace rd {

struct Game;

// Returns the program's exit code once the window is closed.
int play_in_window(Game& g);

}  // namespace rd
