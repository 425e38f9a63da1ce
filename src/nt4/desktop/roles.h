// NT 4.0 as the controller sees it: the 800x600 screen, its window system
// (frame painter, descriptor table, default geometry, opener and closer) and
// the data the controller's shared code reads of it (typed fields, sounds,
// mine field). Its setup is not built yet, so it starts only as installed.
#pragma once
#include "core/editions.h"

namespace rd {

extern const EditionRoles kNt4Roles;

}  // namespace rd
