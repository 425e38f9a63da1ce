// The server edition's setup as the player sees it: "Installing Windows" with
// its progress, the notice of the restart, the start-up after it, and the page
// for the built-in Administrator's password with its two messages.
#pragma once

namespace rd {

struct Game;

// The setup's first step: the installation starts, both password fields empty.
void enter_server_setup(Game& g);

// The password page, its first field focused and both fields empty.
void open_password_page(Game& g);

// Finish: a password that passes the rule and matches its repetition completes
// the setup and leads to the lock screen; any other shows why and empties both
// fields.
void finish_server_setup(Game& g);

// The screen of the setup's current step.
void paint_server_setup(Game& g);

}  // namespace rd
