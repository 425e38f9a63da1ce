// The XP first start as the controller runs it: the setup (level 7) from its
// text mode to the restart into the new system, the welcome pages (level 9),
// and around the desktop (level 10) the logon, the "welcome", the Log Off and
// Turn Off Computer dialogs and the screens of logging off and shutting down.
// Here are the moves no page makes, what the phase's screen shows, and the
// presses and keys of the screens the controller draws itself.
#pragma once

namespace rd {

struct Game;

// The way in from the setup chooser: the text mode's first screen.
void enter_xp_setup(Game& g);

// The installed system's start: the desktop, with the start sound.
void boot_xp(Game& g);

// Each frame: the steps that pass by themselves.
void xp_phase_machine(Game& g);

void paint_xp_phase_screen(Game& g);

// A left press: the pages' handler first; a press it used on a page ends there.
void xp_fixed_click(Game& g);

void xp_key_enter(Game& g);
void xp_key_escape(Game& g);
void xp_key_next(Game& g);
void xp_key_previous(Game& g);

// The black of the restarts and the boot screen show no pointer.
bool xp_pointer_hidden(const Game& g);

}  // namespace rd
