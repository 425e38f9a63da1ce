// What the XP Run box runs: a short list of program words, each also with
// ".exe" behind it, compared with the whole text made small. A known word
// opens its program through the command bank; any other text opens the
// run-error box titled with it. Nothing typed goes further than this list.
#pragma once
#include <string>

namespace rd {

struct Game;

void JXPRUNP(Game& g, std::string text);

}  // namespace rd
