#include "family/classic/panel.h"

#include "core/game.h"
#include "look/scheme95.h"
#include "platform/bevel.h"

namespace rd {

void raised_panel(Game& g, int x, int y, int w, int h, int face) {
    const ColourRoles& r = look95::kLook95.roles;
    // The outer ring is the face; the black lines below take its bottom and right.
    draw_bevel(g.cv, Rect::sized(x, y, w, h), {.face = face, .rings = {{{}, {r.highlight, r.shadow}}}});
    Canvas& c = g.cv;
    c.set_colour(r.dark_shadow);
    c.line(x - 1, y + h - 1, x + w - 1, y + h - 1);
    c.line(x + w - 1, y - 1, x + w - 1, y + h - 1);
}

}  // namespace rd
