// The buttons of the server's setup and sign-in screens as one fixed-screen
// table, and the keys that stand for them: Enter presses the screen's default
// button, Ctrl+Alt+Delete unlocks.
#pragma once

namespace rd {

struct Game;

void server_fixed_click(Game& g);
void server_key_enter(Game& g);
void server_key_ctrl_alt_del(Game& g);

}  // namespace rd
