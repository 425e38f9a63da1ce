// The presses that 95 windows answer themselves, handed on by the desktop
// dispatchers once the frame-level steps are done. Each window with such a
// press has one row in the tables of window_branches.cpp.
#pragma once

namespace rd {

struct Game;

// The left press that fell in the active window w (JXPIGNORE 1), and every
// left press while the Shut Down window (22) is active, for its buttons.
void run_window_press(Game& g, int w);
// The right press, by the window active after the desktop-menu step.
void run_window_right_press(Game& g, int w);

}  // namespace rd
