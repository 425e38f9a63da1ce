// An XP program window opened on a booted desktop, with the pointer's tip put
// on a point given from that window's corner, as its press handlers read it.
#pragma once
#include "core/pointer.h"
#include "xp/shell/desktop_xp.h"

namespace rd::test {

struct ProgramWindowXp : DesktopXp {
    // The pointer's tip on window w's point (x, y): the raw pointer 7 px above.
    void aim(int w, int x, int y) {
        g.global._posX = g.W31PX[w] + x;
        g.global._posY = g.W31PY[w] + y - kPointerTipDrop;
    }
};

}  // namespace rd::test
