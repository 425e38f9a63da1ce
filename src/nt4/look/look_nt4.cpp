/*
 * Picks the desktop or setup look afresh on each call.
 */
#include "nt4/look/look_nt4.h"

namespace rd::look_nt4 {

bool desktop_look(const Game& g) { return look95::started_system(g); }

const Look& look_of(const Game& g) { return desktop_look(g) ? kDesktopLook : kSetupLook; }

}  // namespace rd::look_nt4
