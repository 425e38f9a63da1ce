// XP as the controller sees it: the 480x360 desktop, its window system (frame
// painter, descriptor table, default geometry, opener and closer, taskbar
// buttons, the desktop's left press) and the data the controller's shared code reads of it (when its
// welcome ends the start-up fade-in, typed fields, sounds, mine field), and
// its first start: the setup, the welcome pages, the logon and the way out.
#pragma once
#include "core/editions.h"

namespace rd {

extern const EditionRoles kXpRoles;

}  // namespace rd
