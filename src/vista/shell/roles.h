// Vista as the controller will see it. The edition is not built yet, so its
// slot in the catalogue holds no roles; what its roles hold so far is its
// default geometry, taskbar buttons and tooltip, window closer, the desktop's
// presses, window menus and Start menu, typed fields and sounds.
#pragma once
#include "core/editions.h"

namespace rd {

extern const EditionRoles kVistaRoles;

}  // namespace rd
