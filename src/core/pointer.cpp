/*
 * Turns the game's pointer position into the tip's drawn point and draws the pointer there unless
 * the running edition hides it.
 */
#include "core/pointer.h"

#include "core/frame.h"
#include "core/game.h"
#include "core/screens.h"

namespace rd {

int pointer_tip_x(const Game& g) { return g.global._posX; }
int pointer_tip_y(const Game& g) { return g.global._posY + kPointerTipDrop; }

namespace {

bool pointer_shown(const Game& g) {
    const EditionRoles* e = g.edition;
    if (!e || !e->pointer_hidden || controller_screen_showing(g)) return true;
    // The height test comes first, so the edition's hook cannot hide a tip at or below the room's
    // bottom edge.
    return pointer_tip_y(g) >= room_size(g).h || !e->pointer_hidden(g);
}

}  // namespace

void draw_pointer(Game& g) {
    if (!pointer_shown(g)) return;
    g.cv.set_alpha(1.0);
    g.cv.sprite(kPointerSprite, g.global._busy, pointer_tip_x(g), pointer_tip_y(g));
}

}  // namespace rd
