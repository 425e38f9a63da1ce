// One button of the NT 4.0 taskbar: the window's icon and title, pressed
// while the window is active; it carries out a pending taskbar press (a left
// press minimises the active window or brings another back, a right press
// opens the window menu, or the taskbar menu beside the buttons).
#pragma once

namespace rd {

struct Game;

void JNT4DRWBAR(Game& g, int w, int x, int y, int width, int height, int slot);

}  // namespace rd
