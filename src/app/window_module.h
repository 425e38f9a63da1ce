// Play in a window through the window front end's module, loaded from the
// program's own folder only when a window opens: a headless run never maps the
// window system's or the sound device's libraries.
#pragma once

namespace rd {

struct Game;

// The module's file name, beside the program.
inline constexpr const char* kWindowModule = "libretrodesk_window.so";

// The program's exit code once the window is closed; 1 when the module cannot be loaded.
int play_in_window(Game& g);

}  // namespace rd
