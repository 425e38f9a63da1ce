#include "w2k/look/status_pane.h"

#include "core/game.h"
#include "look/bevels.h"
#include "w2k/look/look_2000.h"

namespace rd {

namespace {

constexpr const ColourRoles& kRoles = look95::kNtRoles;
constexpr const char* kSizeGrip = "J95statusend1";
constexpr int kGripFromRight = 13, kGripFromTop = 2;

// The grey takes the corners where the light meets it.
constexpr Bevel raised_pane() { return {.rings = {{{kRoles.highlight, kRoles.shadow}}}}; }

}  // namespace

void J2KTBAR(Game& g, int x, int y, int w, int h, int grip, int raised) {
    const Rect box = Rect::sized(x, y, w, h);
    if (raised != 0) {
        draw_bevel(g.cv, box, raised_pane());
        return;
    }
    draw_bevel(g.cv, box, bevels::shallow_well(kRoles));
    if (grip == 1) g.cv.sprite(kSizeGrip, 0, x + w - kGripFromRight, y + kGripFromTop);
}

}  // namespace rd
