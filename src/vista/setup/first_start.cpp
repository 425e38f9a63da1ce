/*
 * Moves the Vista setup along by level and step, and picks what to show and what answers from the
 * same two values. Each frame vista_phase_machine runs the desktop phase, then lets a timed step
 * that has had its frames give way to the next, then chooses the pointer. Painting and presses are
 * handed to the installation, first-run, logon or desktop code, so changing the step is enough to
 * change both. Steps that wait for the user are not in the timed table.
 */
#include "vista/setup/first_start.h"

#include "core/fixed_screen.h"
#include "core/game.h"
#include "vista/setup/first_run_pages.h"
#include "vista/setup/install_screens.h"
#include "vista/setup/logon_screens.h"
#include "vista/setup/steps.h"
#include "vista/shell/desktop.h"
#include "vista/shell/fixed_screen_click.h"

namespace rd {

namespace {

// A step that gives way to the next after so many frames.
struct TimedStep {
    double step;
    int frames;
    double next;
};
// clang-format off
constexpr int kArrowPointer = 0, kBusyPointer = 1;
constexpr int kNoBackground = -1;
// Leaving kFirstStartVista changes the level as well as the step, so move_timed_steps handles it
// apart from this table. The installing step lasts exactly as long as all its stages together.
constexpr TimedStep kInstallTimedSteps[] = {
    {.step = kLoadingFilesVista,  .frames = kLoadingFramesVista,                        .next = kLanguageVista},
    {.step = kInstallingVista,    .frames = kInstallStagesVista * kStageFramesVista,    .next = kRestartNoticeVista},
    {.step = kRestartNoticeVista, .frames = kRestartNoticeFramesVista,                  .next = kRestartVista},
    {.step = kRestartVista,       .frames = kRestartFramesVista,                        .next = kFirstStartVista},
};
// clang-format on

bool at(const Game& g, int level, double step) { return g.global.level == level && g.global._fileloader == step; }

void to_first_run(Game& g) {
    g.global.level = kFirstRunLevelVista;
    go_to_step(g, kFirstPageVista);
    g.global._writingin = 0;
}

// Makes at most one move per call. A step of 30 frames is reached once the clock is no longer at
// most 29, that is from 30 on.
void move_timed_steps(Game& g) {
    // The clock is read only on the steps it times, so the desktop's painting can repeat.
    const auto reached = [&](int frames) { return !g.global._bios_time.at_most(frames - 1); };
    if (g.global.level == kInstallLevelVista) {
        if (at(g, kInstallLevelVista, kFirstStartVista)) {
            if (reached(kFirstStartFramesVista)) to_first_run(g);
            return;
        }
        for (const TimedStep& t : kInstallTimedSteps) {
            // The step is compared first, so the clock is left unread on untimed pages. Returning
            // after the move keeps the new step from being tested against the next row in the same
            // frame.
            if (g.global._fileloader == t.step && reached(t.frames)) {
                go_to_step(g, t.next);
                return;
            }
        }
        return;
    }
    if (at(g, kFirstRunLevelVista, kPerformanceVista) && reached(kPerformanceFramesVista)) {
        show_vista_welcome(g, kWelcomeSignsInItself);
        return;
    }
    run_vista_logon_screens(g);
}

// The busy pointer belongs to steps that pass by themselves. The Welcome screen is left out, even
// when it signs in without a press.
bool busy(const Game& g) {
    if (g.global.level == kInstallLevelVista) {
        for (const TimedStep& t : kInstallTimedSteps)
            if (g.global._fileloader == t.step) return true;
        return g.global._fileloader == kFirstStartVista;
    }
    if (g.global.level == kFirstRunLevelVista) return g.global._fileloader == kPerformanceVista;
    const double step = g.global._fileloader;
    return step == kPreparingVista || step == kBootScreenVista || step == kLoggingOffVista || step == kShuttingDownVista;
}

}  // namespace

void enter_vista_setup(Game& g) {
    // A new installation knows nothing of the last one's user.
    g.global._username.clear();
    g.global._userpass.clear();
    g.global._userpc.clear();
    g.global._writingin = 0;
    g.userav = 0;
    g.vistabg = kNoBackground;
    // Zero also means the licence is not yet accepted, so its Next button starts greyed.
    g.multipurposes = 0;
    go_to_step(g, kLoadingFilesVista);
}

void boot_vista_from_machine(Game& g) { show_vista_boot_screen(g); }

void vista_phase_machine(Game& g) {
    // When the desktop phase reports that it had the frame, the pointer chosen there is left alone
    // below.
    const bool on_desktop = desktop_phase_vista(g);
    move_timed_steps(g);
    if (!on_desktop) g.global._busy = busy(g) ? kBusyPointer : kArrowPointer;
}

void paint_vista_phase_screen(Game& g) {
    const int level = g.global.level;
    if (level == kInstallLevelVista) paint_vista_install(g);
    else if (level == kFirstRunLevelVista) paint_vista_first_run(g);
    else if (level == kDesktopLevelVista && g.global._fileloader != kDesktopStepVista) paint_vista_logon_screens(g);
    else paint_vista_screen(g);
}

bool press_vista_controller_screens(Game& g) {
    if (g.global.level == kInstallLevelVista) {
        press_vista_install(g);
        // The press counts as taken even if it hit no button, so nothing else acts on it during
        // the installation.
        return true;
    }
    return press_vista_logon(g);
}

void vista_key_enter(Game& g) { vista_logon_enter(g); }

bool vista_pointer_hidden(const Game& g) {
    return at(g, kInstallLevelVista, kRestartVista) || at(g, kDesktopLevelVista, kBootScreenVista);
}

}  // namespace rd
