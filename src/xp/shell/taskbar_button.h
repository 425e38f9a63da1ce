// One button of the XP taskbar, and the tooltip that XP's task-pane links arm.
#pragma once
#include <string_view>

namespace rd {

struct Game;

// Draws the button of window w in slot `slot` at x, y (its look by whether w
// is active and the pointer is on it), carries out a pending taskbar press
// that lies on it (or, as the last button, one that hit no button), and arms
// the tooltip with the whole title while the pointer rests on the button of
// a window that is not active.
void JXPDRWBAR1(Game& g, int w, int x, int y, int width, int height, int slot);

// Arms the tooltip with text beside the pointer; while the text stays the
// same the box stays where it first showed.
void JXPNVTT(Game& g, std::string_view text);

}  // namespace rd
