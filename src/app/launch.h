// From a parsed command line to a running game: builds the Game with the chosen
// seed, working folder and debug menu, and runs the chosen mode. The window
// front end is handed in, so everything here runs without a display.
#pragma once
#include <ostream>
#include "app/cli.h"
#include "core/game.h"

namespace rd {

// The longest script read: a few megabytes, far past any script written by
// hand or by a tool, and a bound on what a device named as one costs.
inline constexpr size_t kMaxScriptBytes = size_t{4} << 20;

using PlayFunction = int (*)(Game& g);

int launch(const CliOptions& o, PlayFunction play, std::ostream& out, std::ostream& err);

}  // namespace rd
