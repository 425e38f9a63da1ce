#include "w2k/look/look_2000.h"

namespace rd::look_2000 {

const Look& look_of(const Game& g) { return look95::started_system(g) ? kStartedLook : kSetupLook; }

}  // namespace rd::look_2000
