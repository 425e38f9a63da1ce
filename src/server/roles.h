// The server edition as the controller will see it. The edition cannot be
// started yet (its setup, sign-in and desktop are still to come), so its slot
// in the catalogue holds no roles; what its roles hold so far is its screen,
// its window painter and press handler, its default rectangles and its typed
// fields.
#pragma once
#include "core/editions.h"

namespace rd {

extern const EditionRoles kServerRoles;

}  // namespace rd
