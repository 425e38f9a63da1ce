// The XP small icons' painter, shared by the pictures that show the same
// places at the same size (the task pane's links).
#pragma once
#include "platform/canvas.h"

namespace rd {

// Paints frame `frame` of JXPwindow_baricon1 (16 x 16) at the origin.
void paint_xp_small_icon(Canvas& c, int frame);

}  // namespace rd
