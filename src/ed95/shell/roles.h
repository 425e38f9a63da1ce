// The 95 edition as the controller sees it.
#pragma once
#include "core/editions.h"

namespace rd {

extern const EditionRoles kWin95Roles;

// The 95 desktop: level 10, step 3.
inline constexpr int kDesktopLevel95 = 10;
inline constexpr double kDesktopStep95 = 3;

bool desktop_phase_95(const Game& g);

}  // namespace rd
