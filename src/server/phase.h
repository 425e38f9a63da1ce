// The server edition's phases as the controller runs them: which screen each
// step shows, the steps that pass by themselves, the busy pointer of the
// waits, and where a left press on the desktop goes.
#pragma once

namespace rd {

struct Game;

// The phase's screen: the setup's, or the installed system's.
void paint_server_phase_screen(Game& g);

// Each frame: the steps that give way to the next after their time.
void server_phase_machine(Game& g);

// The restart's black moment shows no pointer.
bool server_pointer_hidden(const Game& g);

// A left press on the desktop: the open Start menu takes it (and a pinned
// icon too once the press has closed the menu), else the taskbar, else the
// windows.
void server_desktop_press(Game& g);

}  // namespace rd
