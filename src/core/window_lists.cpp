#include "core/window_lists.h"
#include <utility>
#include "core/game.h"

namespace rd {

void JXPUPDACT(Game& g) {
    for (int i = 0; i < kListCapacity; ++i) {
        if (g.PROGACTIVITY[i] == -1) std::swap(g.PROGACTIVITY[i], g.PROGACTIVITY[i + 1]);
        if (g.J31pmain[i] == -1) std::swap(g.J31pmain[i], g.J31pmain[i + 1]);
    }
}

}  // namespace rd
