/*
 * Stretches one frame of the shared swatch sprite over a box.
 */
#include "family/classic/classic.h"

#include "core/game.h"

namespace rd::look95 {

void swatch(Game& g, int frame, int x, int y, int w, int h) { g.cv.sprite_stretched(kSwatches, frame, x, y, w, h); }

}  // namespace rd::look95
