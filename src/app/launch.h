// From a parsed command line to a running game: builds the Game with the chosen
// seed, working folder and debug menu, and runs the chosen mode. The window
// front end is handed in, so everything here runs without a display.
#pragma once
#include <ostream>
#include "app/cli.h"
#include "core/game.h"

namespace rd {

using PlayFunction = int (*)(Game& g);

int launch(const CliOptions& o, PlayFunction play, std::ostream& out, std::ostream& err);

}  // namespace rd
