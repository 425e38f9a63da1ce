// The server edition as the controller sees it: its 800 x 600 screen, its
// setup and its start at the lock screen, its screens, windows, taskbar and
// Start menu, its presses and keys, and its typed fields.
#pragma once
#include "core/editions.h"

namespace rd {

extern const EditionRoles kServerRoles;

}  // namespace rd
