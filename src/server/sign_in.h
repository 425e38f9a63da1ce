// The installed server's screens around its desktop: the lock screen with its
// clock, the Administrator's sign-in and its refusal, and the waits of the
// welcome, the shut-down and the restart with their turning dots.
#pragma once

namespace rd {

struct Game;

// The installed system starts at its lock screen; what a setup typed is
// forgotten, since a start without this run's setup knows no password.
void boot_server(Game& g);

// The lock screen of the installed system (level 10), the password field empty.
void show_lock_screen(Game& g);

// Ctrl+Alt+Delete or a press on the lock screen: the sign-in.
void unlock_server(Game& g);

// The arrow or Enter: the password set in this run's setup signs in, or with
// no setup in this run any password that passes the rule; any other is
// refused. The field is emptied either way.
void sign_in_server(Game& g);

// The screen of the current step of level 10 other than the desktop.
void paint_server_sign_in(Game& g);

// The turning dots of a wait with their top left at (x, y).
void paint_wait_dots(Game& g, int x, int y);

}  // namespace rd
