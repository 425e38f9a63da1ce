// The 3.1 setup's boxes over its own screen: the user's name, the copying box
// with its gauge and the two names of its counter, and the end box.
#pragma once

namespace rd {

struct Game;

// The setup's screen under its boxes: a window across the whole screen, its
// title bar inactive while a box is up.
void paint_setup_screen31(Game& g);

void paint_name_box31(Game& g, bool can_continue);
void paint_copying_box31(Game& g, int counter);
void paint_done_box31(Game& g);

// Whether the press lies on Continue or Reboot as drawn.
bool press_continue31(const Game& g);
bool press_reboot31(const Game& g);

}  // namespace rd
