/*
 * Passes each press and its window number straight to the mine engine.
 */
#include "xp/programs/mine_clicks.h"

#include "core/engines/engines.h"

namespace rd {

void press_mines_xp(Game& g, int w) { JCLKMINE9X(g, w); }

}  // namespace rd
