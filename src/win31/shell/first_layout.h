// The 3.1 desktop as the system first shows it.
#pragma once

namespace rd {

struct Game;

// Program Manager restored at its rectangle with Main open and active inside
// it; the other groups keep their sizes for when they are restored and lie as
// icons along Program Manager's bottom.
void show_first_desktop_31(Game& g);

}  // namespace rd
