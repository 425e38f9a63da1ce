// Vista as the controller sees it: booted straight onto its desktop (its setup
// is not built yet), its windows drawn and opened, closed, minimised and
// maximised by its lifecycle, with their taskbar buttons and tooltip.
#pragma once
#include "core/editions.h"

namespace rd {

extern const EditionRoles kVistaRoles;

}  // namespace rd
