// The 95 command bank: every command number that menu rows, desktop and folder
// icons, Start-menu rows, dialog buttons and timed flows hand on.
#pragma once

namespace rd {

struct Game;

// Carries out command n at once. After every command above 0 other than the
// cascades 900 to 906 all menu levels and the Start menu close; 0 does nothing.
void J95MCBANK(Game& g, int n);

}  // namespace rd
