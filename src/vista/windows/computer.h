// The Computer window's face (window 0): its drives grouped as hard disk and
// removable storage, drawn from the window's press table with the selected
// and hovered looks, the local disk's free-space bar, the column headers,
// and the details pane showing the selected drive or, with none, the
// computer.
#pragma once

namespace rd {

struct Game;

void draw_computer_vista(Game& g);

}  // namespace rd
