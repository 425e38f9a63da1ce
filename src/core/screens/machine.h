// The machine's moves between its own screens and the editions: power on, the
// boot manager, the setup chooser, loading a system, power off. The editions
// call the last four functions; the machine's screens call the rest.
#pragma once
#include "core/editions.h"

namespace rd {

struct Game;

// Frames each of the machine's timed screens lasts (30 a second).
// clang-format off
constexpr int kPowerOnFrames   = 150;  // the self-test, from logo to "Starting ..." and its pause
constexpr int kCountdownFrames = 300;  // the boot manager's countdown, 10 seconds
constexpr int kLoadingFrames   = 24;   // black with a cursor before the system takes over
constexpr int kRestartFrames   = 45;   // a restart's black moment
// clang-format on

// The machine is switched on: the self-test runs, then the boot manager. Also
// where a restart and a press on the dark power-off screen lead.
void power_on(Game& g);

// Reads the boot-manager file and shows the loader; with no installed edition
// to offer it goes straight on to the setup chooser.
void show_boot_manager(Game& g);

void show_setup_chooser(Game& g);

// Whether the last read of the file found an installed edition that the game
// has built, so the boot manager has a system to offer.
bool boot_manager_has_systems(const Game& g);

// The player chose an edition: a black moment while it loads, then it starts,
// at its setup (Install) or as the installed system (Boot).
void load_edition(Game& g, int edition_index, StartMode mode);
// The end of that moment: the edition starts and its first screen comes up out
// of black. An edition that is no longer built leads back to the boot manager.
void start_loaded_edition(Game& g);

// For the editions: their system has started up (the start sound plays), or
// begins to shut down (the shut-down sound plays).
void system_started(Game& g);
void system_shutting_down(Game& g);

// For the editions, after their own shut-down screen: the picture collapses
// and the machine stays dark until a press switches it on again.
void power_off(Game& g);

}  // namespace rd
