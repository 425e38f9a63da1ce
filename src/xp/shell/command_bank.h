// The XP command bank: every command number that XP's menu rows, Start-menu
// rows, icons, task-pane links, Run words and dialog buttons hand on.
#pragma once

namespace rd {

struct Game;

// Carries out command n at once. 900 to 902 open a cascade of the programs
// menu and 903 to 906 one of Accessories, leaving every menu open; after every
// other command above 0 all menu levels and the Start menu close; 0 and
// negative numbers do nothing. 1000 to 1004 act on JXPMWin through the closer.
void JXPMCBANK(Game& g, int n);

// The commands the edition's own scripts pass.
inline constexpr int kCommandRunAgainXp = 78;  // the run-error box closing: the Run box again, text kept
inline constexpr int kCommandRunErrorXp = 89;  // the Run box on a word it does not know

}  // namespace rd
