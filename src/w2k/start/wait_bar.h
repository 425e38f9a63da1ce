// The running bar of 2000's wait box: a light block gliding 8 px a frame
// along the dark strip, drawn in the shared off-screen surface so the strip's
// right end clips it while its second copy enters from the left. One pass
// takes 52 frames; it runs for as long as the box is drawn.
#pragma once

namespace rd {

struct Game;

// Advances the block (multipurposes) and draws the bar with its left end at
// (x, y). The surface (windowsurface) is made 411 x 5 on every call: created
// when none exists (after a reset), resized when another painter used it.
void wait_box_bar(Game& g, int x, int y);

}  // namespace rd
