// XP as the controller will see it. The edition is not built yet, so its
// slot in the catalogue holds no roles; what its roles hold so far is what the
// controller's shared code reads of it: when its welcome ends the start-up
// fade-in, its typed fields, sounds and mine field.
#pragma once
#include "core/editions.h"

namespace rd {

extern const EditionRoles kXpRoles;

}  // namespace rd
