// Paint (window 17): the tool box, a blank sheet, the colour box and the
// status bar, a fixed picture. A right press on the colour box chooses a
// colour into the shared paint colours; nothing paints on the sheet.
#pragma once

namespace rd {

struct Game;

void paint_paint(Game& g);
// A right press while Paint is active: a cell of the colour box becomes the
// secondary colour, or in touch mode the colour of the tap's side.
void right_press_paint(Game& g, int w);

}  // namespace rd
