/*
 * Tells the setup from the started system by the global level alone: 9 or 10.
 */
#include "family/classic/setup_look.h"

#include "core/game.h"

namespace rd::look95 {

namespace {

constexpr int kFirstStartLevel = 9, kDesktopLevel = 10;

}  // namespace

bool started_system(const Game& g) { return g.global.level == kFirstStartLevel || g.global.level == kDesktopLevel; }

}  // namespace rd::look95
