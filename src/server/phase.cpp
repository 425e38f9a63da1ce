#include "server/phase.h"

#include "core/fixed_screen.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "core/reset.h"
#include "core/screens/machine.h"
#include "server/desktop.h"
#include "server/setup_screens.h"
#include "server/start_menu.h"
#include "server/steps.h"
#include "server/window_press.h"

namespace rd {

namespace {

constexpr int kArrowPointer = 0, kBusyPointer = 1;

// A step that gives way after so many frames, and what happens then.
struct TimedStep {
    int level;
    double step;
    int frames;
    void (*done)(Game& g);
};

// clang-format off
constexpr TimedStep kTimedSteps[] = {
    {.level = kSetupLevelServer,  .step = kInstallingServer,       .frames = kInstallFramesServer,       .done = [](Game& g) { go_to_step(g, kRestartNoticeServer); }},
    {.level = kSetupLevelServer,  .step = kRestartNoticeServer,    .frames = kRestartNoticeFramesServer, .done = [](Game& g) { go_to_step(g, kRestartingServer); }},
    {.level = kSetupLevelServer,  .step = kRestartingServer,       .frames = kRestartingFramesServer,    .done = open_password_page},
    {.level = kSystemLevelServer, .step = kWelcomeServer,          .frames = kWelcomeFramesServer,
     .done = [](Game& g) { go_to_step(g, kDesktopServer); g.global._busy = kArrowPointer; system_started(g); }},
    {.level = kSystemLevelServer, .step = kShuttingDownServer,     .frames = kShuttingDownFramesServer,  .done = power_off},
    {.level = kSystemLevelServer, .step = kRestartingSystemServer, .frames = kShuttingDownFramesServer,  .done = reiniciar},
};
// clang-format on

bool at(const Game& g, int level, double step) { return g.global.level == level && g.global._fileloader == step; }

bool waiting(const Game& g) {
    for (const TimedStep& t : kTimedSteps)
        if (at(g, t.level, t.step)) return true;
    return false;
}

bool leaving(const Game& g) {
    return at(g, kSystemLevelServer, kShuttingDownServer) || at(g, kSystemLevelServer, kRestartingSystemServer);
}

}  // namespace

void paint_server_phase_screen(Game& g) {
    // The desktop's pointer is the windows' (the ISE's splash sets it).
    if (!desktop_phase_server(g)) g.global._busy = waiting(g) ? kBusyPointer : kArrowPointer;
    if (g.global.level == kSetupLevelServer) paint_server_setup(g);
    else paint_server_screen(g);
}

void server_phase_machine(Game& g) {
    if (leaving(g) && g.global._bios_time == 1) system_shutting_down(g);
    for (const TimedStep& t : kTimedSteps) {
        if (!at(g, t.level, t.step) || g.global._bios_time < t.frames) continue;
        t.done(g);
        return;
    }
}

bool server_pointer_hidden(const Game& g) {
    return at(g, kSetupLevelServer, kRestartingServer) && g.global._bios_time < kRestartBlackFramesServer;
}

void server_desktop_press(Game& g) {
    if (g.global._program != 1) {
        if (!press_server_taskbar(g)) server_window_press(g);
        return;
    }
    // A press outside the Start menu closes it; on a pinned icon it opens the
    // tool as well, and on the Start button it only closes the menu.
    const bool on_start_button = hit_drawn(g, kStartButtonServer);
    press_server_start_menu(g);
    if (g.global._program == 0 && !on_start_button && hit_drawn(g, kTaskbarServer)) press_server_taskbar(g);
}

}  // namespace rd
