// The left presses that 95 window contents answer themselves: the active
// window's branch of the desktop dispatcher, run once the frame-level steps are
// done (also for the press that activated the window and for presses on its
// title strip, menu bar and status bar).
#pragma once

namespace rd {

struct Game;

// Runs window w's branch; a window without one ignores the press.
void run_content_press(Game& g, int w);
// The same for a right press, by the window active after the right-click
// dispatcher's own steps.
void run_content_right_press(Game& g, int w);

}  // namespace rd
