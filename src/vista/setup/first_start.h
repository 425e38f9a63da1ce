// The Vista first start as the controller runs it: the installation (level
// 7), the first-run pages and the performance check (level 9), and around the
// desktop (level 10) the boot and Welcome screens, logging off and shutting
// down. Here are the moves no page makes, what the phase's screen shows, and
// the presses of the screens the controller draws itself.
#pragma once

namespace rd {

struct Game;

// The way in from the setup chooser: "Windows is loading files...".
void enter_vista_setup(Game& g);

// The boot manager started the installed system: its boot screen, then the
// Welcome screen.
void boot_vista_from_machine(Game& g);

// Each frame: the steps that pass by themselves.
void vista_phase_machine(Game& g);

void paint_vista_phase_screen(Game& g);

// A left press on the controller's screens; true when it was theirs.
bool press_vista_controller_screens(Game& g);

void vista_key_enter(Game& g);

// The restart's black and the boot screen show no pointer.
bool vista_pointer_hidden(const Game& g);

}  // namespace rd
