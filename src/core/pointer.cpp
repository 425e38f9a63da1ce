#include "core/pointer.h"

#include "core/game.h"

namespace rd {

int pointer_tip_x(const Game& g) { return g.global._posX; }
int pointer_tip_y(const Game& g) { return g.global._posY + kPointerTipDrop; }

void draw_pointer(Game& g) {
    g.cv.set_alpha(1.0);
    g.cv.sprite(kPointerSprite, g.global._busy, pointer_tip_x(g), pointer_tip_y(g));
}

}  // namespace rd
