// The XP family: what XP and Vista share and neither owns. It holds the
// taskbar button's steps (taskbar_button.h), which each of the two runs with
// its own pictures, offsets and menus. The family includes core, look and
// platform only, never an edition.
#pragma once

#include "family/xp/taskbar_button.h"
