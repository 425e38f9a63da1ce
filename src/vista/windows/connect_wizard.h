// The first page of the connection wizard (window 8, "Connect to the
// Internet"): its question, the three ways to connect with their pictures,
// the check box that shows the other ways, "Help me choose" and "Cancel".
#pragma once

namespace rd {

struct Game;

void draw_connect_wizard_vista(Game& g);

}  // namespace rd
