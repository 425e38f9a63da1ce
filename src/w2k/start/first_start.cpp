/*
 * Runs what follows the setup: the network wizard, the start-up wait box and the shutting-down
 * box. Level and step together say which one is up, and start_phase_2000 ends the two boxes by
 * time. Closing the wizard with Cancel or Finish leads to the start-up box and from there to the
 * desktop. multipurposes2 carries the choice between restart and power off through the
 * shutting-down wait.
 */
#include "w2k/start/first_start.h"

#include "core/fixed_screen.h"
#include "core/game.h"
#include "core/reset.h"
#include "core/screens/machine.h"
#include "w2k/frame/descriptor.h"
#include "w2k/frame/window_frame.h"
#include "w2k/look/look_2000.h"
#include "w2k/start/network_wizard.h"
#include "w2k/steps.h"

namespace rd {

namespace {

// clang-format off
constexpr int kStartUpFrames  = 340;   // the last line ("Applying ...") shows from 250
constexpr int kShutDownFrames = 240;   // "Windows is shutting down..." shows from 150

enum Move : int { kEndWizard = 1 };

// Unless a move is given, the button goes to the step in to. The kEndWizard entries pass 0 there,
// which own_move does not read.
constexpr FixedButton button(int step, const Rect& b, double to, int move = kMoveToStep) {
    return {.level = kFirstStartLevel2000, .step = static_cast<double>(step), .box = raw_box(kWizardRect, b), .move = move, .to = to, .window = kNetworkWizard2000};
}

constexpr FixedButton kButtons[] = {
    button(kNetworkWelcomeStep,    kNextButton,   kNetworkUsersStep),
    button(kNetworkWelcomeStep,    kCancelButton, 0, kEndWizard),
    button(kNetworkUsersStep,      kBackButton,   kNetworkWelcomeStep),
    button(kNetworkUsersStep,      kNextButton,   kNetworkCompletingStep),
    button(kNetworkUsersStep,      kCancelButton, 0, kEndWizard),
    button(kNetworkCompletingStep, kBackButton,   kNetworkUsersStep),
    button(kNetworkCompletingStep, kNextButton,   0, kEndWizard),   // Finish
    button(kNetworkCompletingStep, kCancelButton, 0, kEndWizard),
};
// clang-format on

bool at(const Game& g, int level, int step) { return g.global.level == level && g.global._fileloader == step; }

// Starts the wait box whatever button it is given, so a second move of this wizard's own would
// need a switch here.
void own_move(Game& g, const FixedButton&) { start_wait_box(g); }

// Level and step must be set together, as start_phase_2000 tests both; the variant selects which
// box the small window shows.
void show_wait_box(Game& g, int variant, int step) {
    g.global.level = kSystemLevel2000;
    go_to_step(g, step);
    g.MULTIP[kSmallBox2000].set(static_cast<double>(variant));
    g.JXPWactive = kSmallBox2000;
    g.global._program = 0;
}

}  // namespace

void start_network_wizard(Game& g) {
    g.global.level = kFirstStartLevel2000;
    go_to_step(g, kNetworkWelcomeStep);
    g.multipurposes = 0;
    g.JXPWactive = kNetworkWizard2000;
}

void start_wait_box(Game& g) { show_wait_box(g, kStartingBox2000, kStartingStep2000); }

void start_shutting_down(Game& g, bool restart) {
    show_wait_box(g, kShuttingDownBox2000, kShuttingDownStep2000);
    // Kept until the box's time is up, so nothing may reuse multipurposes2 while it shows.
    g.multipurposes2 = restart ? 1 : 0;
    system_shutting_down(g);
}

void start_phase_2000(Game& g) {
    // Passes at 340 itself, unlike the setup's steps, which wait until their length is exceeded.
    if (at(g, kSystemLevel2000, kStartingStep2000) && g.global._bios_time >= kStartUpFrames) {
        go_to_step(g, kDesktopStep2000);
        // -1 is no window's index, so the desktop comes up without an active window.
        g.JXPWactive = -1;
        g.JXPDESKSEL = -1;
        system_started(g);
    } else if (at(g, kSystemLevel2000, kShuttingDownStep2000) && g.global._bios_time >= kShutDownFrames) {
        // A 1 restarts; any other value powers off.
        if (g.multipurposes2 == 1) reiniciar(g);
        else power_off(g);
    }
}

void paint_start_2000(Game& g) {
    g.cv.clear(look_2000::kDesktopBlue);
    // The level alone decides here: the wizard on its own level, otherwise the small box in the
    // variant show_wait_box set.
    if (g.global.level == kFirstStartLevel2000) J2KWC(g, kNetworkWizard2000);
    else J2KWC(g, kSmallBox2000);
}

void first_start_click_2000(Game& g) { press_fixed_button(g, kButtons, own_move); }

}  // namespace rd
