// The 3.1 edition as the controller sees it: its start through the logo
// screen, its desktop with Program Manager, its input and the prompt it
// leaves at. Its setup is not built yet.
#pragma once
#include "core/editions.h"

namespace rd {

extern const EditionRoles kWin31Roles;

}  // namespace rd
