#include "w2k/frame/content.h"

#include "core/game.h"
#include "w2k/frame/descriptor.h"
#include "w2k/start/wait_box.h"

namespace rd {

void J2KCON(Game& g, int) {
    const double variant = g.MULTIP[kSmallBox2000].num();
    if (g.window == kSmallBox2000 && (variant == kStartingBox2000 || variant == kShuttingDownBox2000)) wait_box(g);
}

}  // namespace rd
