// The window front end: opens a window, runs the game 30 frames a second with the
// machine's mouse, touch and keys, shows the screen and plays the sounds. It is
// built as a module of its own, the only part of the game that links the window
// system and the sound device, loaded only to play (window_module.h).
#pragma once

namespace rd {
struct Game;
}

// Returns the program's exit code once the window is closed. The name the
// module is looked up by.
extern "C" int retrodesk_play_in_window(rd::Game& g);
