#include "nt4/look/look_nt4.h"

#include "core/game.h"

namespace rd::look_nt4 {

namespace {

constexpr int kLogonLevel = 9, kDesktopLevel = 10;

}  // namespace

bool desktop_look(const Game& g) { return g.global.level == kLogonLevel || g.global.level == kDesktopLevel; }

const Look& look_of(const Game& g) { return desktop_look(g) ? kDesktopLook : kSetupLook; }

}  // namespace rd::look_nt4
