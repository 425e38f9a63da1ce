// 2000 as the controller sees it: its setup, first start and started system,
// drawn and answered through the controller's own screens (no window of the
// edition is a desktop window), with the text-mode setup's keys.
#pragma once
#include "core/editions.h"

namespace rd {

extern const EditionRoles kWin2000Roles;

}  // namespace rd
