// 2000 as the controller will see it. The edition is not built yet, so its
// slot in the catalogue holds no roles; what its roles hold so far is what the
// controller's shared code reads of it: its typed fields.
#pragma once
#include "core/editions.h"

namespace rd {

extern const EditionRoles kWin2000Roles;

}  // namespace rd
