/*
 * Moves the machine from screen to screen, and from the loader's choice into a running edition.
 * enter_screen zeroes the shared clock and scratch values, so callers fill in their own only after
 * it. load_edition leaves its choice in two global fields, and the loading screen's painter later
 * calls start_loaded_edition to act on it.
 */
#include "core/screens/machine.h"

#include "core/game.h"
#include "core/screens/boot_record.h"
#include "core/screens/fades.h"
#include "core/screens/machine_screens.h"
#include "core/screens/machine_table.h"
#include "core/sounds.h"

namespace rd {

namespace {

// Every screen of the machine starts its own clock and scratch values afresh.
void enter_screen(Game& g, int level) {
    g.global.level = level;
    g.global._bios_time = 0;
    g.global._bios_paused = 0;
    g.multipurposes = 0;
    g.multipurposes2 = 0;
    g.multipurposes3 = 0;
}

}  // namespace

// Applies the same test as the boot manager's rows, so that menu does not open with nothing but
// its install row.
bool boot_manager_has_systems(const Game& g) {
    for (int k = 0; k < kEditionCount; ++k)
        if (edition_installed(g, k) && edition_built(g.catalogue, k)) return true;
    return false;
}

void power_on(Game& g) {
    enter_screen(g, kLevelPowerOn);
    // A fade left over from the system that ran would cover the self-test.
    clear_fades(g);
    // The player's settings kept in the file come back with the machine.
    read_boot_record(g);
    apply_saved_settings(g);
}

void show_boot_manager(Game& g) {
    read_boot_record(g);
    if (!boot_manager_has_systems(g)) {
        show_setup_chooser(g);
        return;
    }
    enter_screen(g, kLevelBootManager);
    place_boot_highlight(g);
    // Has to follow enter_screen, which zeroes it: from 0 the first paint would choose the
    // highlighted row at once.
    g.multipurposes2 = kCountdownFrames;
}

void show_setup_chooser(Game& g) {
    read_boot_record(g);
    enter_screen(g, kLevelChooser);
    place_chooser_highlight(g);
    fade_up_from_black(g);
}

void load_edition(Game& g, int edition_index, StartMode mode) {
    enter_screen(g, kLevelLoading);
    g.global._fileloader2 = edition_index;
    g.global._fileloader3 = mode == StartMode::Boot ? 1 : 0;
}

void start_loaded_edition(Game& g) {
    // The choice is copied before the fields are cleared, so it is used once.
    const int k = static_cast<int>(g.global._fileloader2);
    const StartMode mode = g.global._fileloader3 == 1 ? StartMode::Boot : StartMode::Install;
    g.global._fileloader2 = 0;
    g.global._fileloader3 = 0;
    // An edition that cannot start is not recorded, so the last started one stays highlighted.
    if (!edition_startable(g.catalogue, k, mode)) {
        show_boot_manager(g);
        return;
    }
    remember_started_edition(g, k);
    start_edition(g, k, mode);
    if (mode == StartMode::Boot && g.edition->booted_by_machine) g.edition->booted_by_machine(g);
    fade_up_from_black(g);
}

void system_started(Game& g) { JPCsnd(g, kSoundStart); }

void system_shutting_down(Game& g) { JPCsnd(g, kSoundShutDown); }

void power_off(Game& g) {
    enter_screen(g, kLevelPowerOff);
    clear_fades(g);
}

}  // namespace rd
