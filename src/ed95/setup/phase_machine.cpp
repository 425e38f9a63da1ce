// The 95 steps that the controller moves itself, and the buttons of its own
// screens.
#include "core/game.h"
#include "core/hit_test.h"
#include "core/reset.h"
#include "core/screens/boot_record.h"
#include "core/screens/machine.h"
#include "ed95/setup/boxes.h"
#include "ed95/setup/fixed_click.h"
#include "ed95/setup/phase.h"
#include "ed95/setup/timing.h"
#include "ed95/shell/command_bank.h"
#include "ed95/shell/roles.h"

namespace rd {

namespace {

constexpr int kBusyArrow = 0, kBusyHourglass = 1;

// The clock restarts with each move because run_95_phase_machine compares it with the new step's
// own length; an old count could end that step at once.
void go_to(Game& g, int level, double step) {
    g.global.level = level;
    g.global._fileloader = step;
    g.global._bios_time = 0;
}

void leave(Game& g, const TimedStep& t) {
    // The move comes before the arrival's call, so that call finds the new level and step, and
    // nothing it sets is overwritten here.
    go_to(g, t.next_level, t.next_step);
    switch (t.arrival) {
        case Arrival::None: break;
        case Arrival::SetupComplete: complete_setup(g); break;
        case Arrival::Desktop: system_started(g); break;
        case Arrival::FirstDesktop:
            system_started(g);
            J95MCBANK(g, kCommandWelcome);
            break;
    }
}

bool at(const Game& g, int level, double step) { return g.global.level == level && g.global._fileloader == step; }

bool shutting_down(const Game& g) { return at(g, kDesktopLevel95, kShutDownStep95); }

bool safe_to_turn_off(const Game& g) { return shutting_down(g) && g.global._bios_time >= kShutDownWaitFrames; }

// Where the machine works and the player waits.
bool busy(const Game& g) {
    const int level = g.global.level, clock = g.global._bios_time;
    const double step = g.global._fileloader;
    // These are the two steps whose buttons carry kDeafFrames in kStepButtons, so the hourglass
    // shows while they ignore presses.
    if (level == kSetupLevel95 && (step == 0 || step == 3)) return clock <= kDeafFrames;
    if (shutting_down(g)) return !safe_to_turn_off(g);
    const TimedStep* t = timed_step(level, step);
    // A step without an entry waits for the player and is not busy; a step of a single frame would
    // only flash the hourglass.
    return t && t->frames > 1;
}

void run_shut_down(Game& g) {
    if (!shutting_down(g)) return;
    // Tested for equality so that it runs once per shut-down, which needs a clock that passes
    // through 1.
    if (g.global._bios_time == 1) system_shutting_down(g);
    if (g.global._bios_time >= kShutDownWaitFrames + kSafeToTurnOffFrames) power_off(g);
}

}  // namespace

void run_95_phase_machine(Game& g) {
    if (g.ops != kOps95 || desktop_phase_95(g)) return;
    // The Exit Setup box returns to the page that was showing when it was asked for.
    if (g.global.level == kSetupLevel95 && g.global._fileloader != kExitSetupStep95)
        g.global._fileloader2 = g.global._fileloader;
    if (const TimedStep* t = timed_step(g.global.level, g.global._fileloader); t && g.global._bios_time >= t->frames)
        leave(g, *t);
    run_shut_down(g);
    // The desktop is tested again because leave() may just have entered it.
    g.global._busy = !desktop_phase_95(g) && busy(g) ? kBusyHourglass : kBusyArrow;
}

void press_95_fixed_screens(Game& g) {
    const int level = g.global.level;
    const double step = g.global._fileloader;
    J95OLDCLICK(g);
    // J95OLDCLICK returns nothing, so a move is recognised by comparing. The same press must not
    // also act on the screen it has just opened.
    if (g.ops != kOps95 || g.global.level != level || g.global._fileloader != step) return;

    if (at(g, kSetupLevel95, kExitSetupStep95)) {
        // Cancel on page 12 leaves 12 in _fileloader2, since the copy stops at the Exit Setup
        // step; Resume goes back to 12 with the clock at 0.
        if (hit_raw(g, box95::kResume)) go_to(g, kSetupLevel95, g.global._fileloader2);
        else if (hit_raw(g, box95::kExitSetup)) reiniciar(g);
    } else if (safe_to_turn_off(g)) {
        // No box is tested: a press anywhere turns the machine off before its time runs out.
        power_off(g);
    }
}

void enter_95_startup(Game& g) { go_to(g, kDesktopLevel95, kStartupStep95); }

}  // namespace rd
