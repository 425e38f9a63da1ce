// The XP Paint's face (window 17): the toolbox with the chosen tool pressed
// in, the shape tools' fills below it, the canvas in its grey work area, the
// colour box with the chosen colours, and the status bar. Every control
// stands on the box its press handler tests.
#pragma once
#include "platform/rect.h"

namespace rd {

struct Game;

// The tool button of tool `tool` (0..15), from the window's corner.
Rect paint_tool_button_xp(int tool);
// The shape tools' fill choice k (0..2).
Rect paint_fill_option_xp(int k);
// Cell k (0..13) of colour row `row` (0 upper, 1 lower) in a window sy high.
Rect paint_colour_cell_xp(int row, int k, int sy);

void paint_paint_xp(Game& g);

}  // namespace rd
