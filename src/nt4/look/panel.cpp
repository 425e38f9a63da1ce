#include "nt4/look/panel.h"

#include "core/game.h"
#include "core/ops.h"
#include "nt4/look/look_nt4.h"
#include "platform/bevel.h"

namespace rd {

namespace {

constexpr int kFaceNt4 = 13026246;
constexpr int kFace2000 = 13554646;

}  // namespace

void JNT4FORM1(Game& g, int x, int y, int w, int h) {
    const ColourRoles& r = look_nt4::kRoles;
    const int face = g.ops == kOpsNt4 ? kFaceNt4 : kFace2000;
    // The outer ring is the face; the black lines below take its bottom and right.
    draw_bevel(g.cv, Rect::sized(x, y, w, h), {.face = face, .rings = {{{}, {r.highlight, r.shadow}}}});
    Canvas& c = g.cv;
    c.set_colour(r.dark_shadow);
    c.line(x - 1, y + h - 1, x + w - 1, y + h - 1);
    c.line(x + w - 1, y - 1, x + w - 1, y + h - 1);
}

}  // namespace rd
