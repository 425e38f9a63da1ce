// The box Program Manager asks in before Windows is left: "Exit Windows",
// with OK and Cancel. While it is up every title bar shows inactive and the
// box takes every press.
#pragma once

namespace rd {

struct Game;

inline constexpr int kExitBox31 = 100;  // J31mactive while the box is up

void open_exit_box_31(Game& g);
bool exit_box_up_31(const Game& g);

void paint_exit_box_31(Game& g);
// OK leaves Windows at the prompt, Cancel closes the box; elsewhere nothing.
void press_exit_box_31(Game& g);

}  // namespace rd
