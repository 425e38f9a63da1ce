#include "xp/setup/first_start.h"

#include "core/fixed_screen.h"
#include "core/game.h"
#include "core/screens/boot_record.h"
#include "core/screens/machine.h"
#include "core/small_objects.h"
#include "xp/logon/logon_screens.h"
#include "xp/logon/power_dialogs.h"
#include "xp/setup/old_click.h"
#include "xp/setup/setup_screen.h"
#include "xp/setup/steps.h"
#include "xp/setup/text_mode.h"
#include "xp/setup/welcome_pages.h"
#include "xp/shell/desktop.h"

namespace rd {

namespace {

// A step that gives way to the next after so many frames.
struct TimedStep {
    int level;
    double step;
    int frames;
    double next;
};
// clang-format off
constexpr int kArrowPointer = 0, kBusyPointer = 1;
constexpr TimedStep kTimedSteps[] = {
    {.level = kSetupLevelXp,   .step = kSetupRestartXp,     .frames = kRestartFramesXp,     .next = kSetupBootXp},
    {.level = kSetupLevelXp,   .step = kSetupBootXp,        .frames = kBootFramesXp,        .next = kSetupFirstPageXp},
    {.level = kSetupLevelXp,   .step = kSetupNetworkBusyXp, .frames = kNetworkBusyFramesXp, .next = kSetupDateXp},
    {.level = kSetupLevelXp,   .step = kSetupCopyXp,        .frames = kCopyFramesXp,        .next = kSetupFinalXp},
    {.level = kSetupLevelXp,   .step = kSetupFinalXp,       .frames = kFinalFramesXp,       .next = kSetupLastRestartXp},
    {.level = kWelcomeLevelXp, .step = kWelcomeIntroXp,     .frames = kIntroFramesXp,       .next = kWelcomeTitleXp},
    {.level = kWelcomeLevelXp, .step = kWelcomeTitleXp,     .frames = kTitleFramesXp,       .next = kWelcomeFirstXp},
};
// clang-format on

bool at(const Game& g, int level, double step) { return g.global.level == level && g.global._fileloader == step; }

// The pages start with nothing chosen, whatever the text mode left in its scratch.
void clear_scratch(Game& g) {
    g.multipurposes = 0;
    g.multipurposes2 = 0;
}

void arrive(Game& g, const TimedStep& t) {
    if (at(g, kSetupLevelXp, kSetupFinalXp)) {
        // The screen goes black for the restart; the welcome's first page ends the cover.
        spawn_fade_in(g);
    }
    go_to_step(g, t.next);
    if (at(g, kSetupLevelXp, kSetupFirstPageXp)) clear_scratch(g);
}

// The setup is complete once the machine restarts into the new system.
void finish_setup(Game& g) {
    complete_setup(g);
    g.global.level = kWelcomeLevelXp;
    go_to_step(g, kWelcomeIntroXp);
    clear_scratch(g);
}

// Where the machine works and the player waits: every step that passes by
// itself, and the text mode's formatting and copying.
bool busy(const Game& g) {
    const double step = g.global._fileloader;
    if (g.global.level == kSetupLevelXp && step == kSetupTextModeXp)
        return g.multipurposes == kXpTextFormatting || g.multipurposes == kXpTextCopying;
    if (at(g, kSetupLevelXp, kSetupLastRestartXp) || at(g, kWelcomeLevelXp, kWelcomeLeaveXp)) return true;
    if (g.global.level == kDesktopLevelXp)
        return step == kWelcomeScreenXp || step == kLoggingOffXp || step == kShuttingDownXp;
    for (const TimedStep& t : kTimedSteps)
        if (at(g, t.level, t.step)) return true;
    return false;
}

void run_welcome_leave(Game& g) {
    // The last page fades to black; the desktop level ends the cover.
    if (g.global._bios_time == 1) spawn_fade_in(g);
    if (g.global._bios_time >= kLeaveFramesXp) show_xp_logon(g, false);
}

void move_timed_steps(Game& g) {
    if (at(g, kSetupLevelXp, kSetupTextModeXp)) {
        run_xp_text_mode(g);
        return;
    }
    if (at(g, kSetupLevelXp, kSetupLastRestartXp)) {
        if (g.global._bios_time >= kRestartFramesXp) finish_setup(g);
        return;
    }
    if (at(g, kWelcomeLevelXp, kWelcomeLeaveXp)) {
        run_welcome_leave(g);
        return;
    }
    for (const TimedStep& t : kTimedSteps) {
        if (at(g, t.level, t.step) && g.global._bios_time >= t.frames) {
            arrive(g, t);
            return;
        }
    }
    run_xp_logon_screens(g);
}

}  // namespace

void enter_xp_setup(Game& g) {
    // A new installation has none of the accounts the last one made.
    for (int i = 0; i < 5; ++i) g.userxp[i] = "";
    g.xp_account = 0;
    start_xp_text_mode(g);
}

void boot_xp(Game& g) {
    // A machine with accounts to choose from starts at its logon screen, as
    // its first start did.
    if (logon_account_count(g) > 1) {
        show_xp_logon(g, false);
        return;
    }
    enter_xp_desktop(g);
    system_started(g);
}

void xp_phase_machine(Game& g) {
    const bool on_desktop = desktop_phase_xp(g);
    move_timed_steps(g);
    // On the desktop its own hover looks set the pointer; it arrives there as an arrow.
    if (!on_desktop) g.global._busy = busy(g) ? kBusyPointer : kArrowPointer;
}

void paint_xp_phase_screen(Game& g) {
    const int level = g.global.level;
    const double step = g.global._fileloader;
    if (level == kSetupLevelXp) {
        if (step == kSetupTextModeXp) paint_xp_text_mode(g);
        else if (step == kSetupRestartXp || step == kSetupLastRestartXp) g.cv.clear(0);
        else if (step == kSetupBootXp) paint_xp_boot_screen(g);
        else paint_xp_setup_screen(g);
    } else if (level == kWelcomeLevelXp) {
        paint_xp_welcome_pages(g);
    } else if (level == kDesktopLevelXp && step != kDesktopStepXp) {
        if (power_dialog_showing(g)) paint_xp_power_dialog(g);
        else paint_xp_logon_screens(g);
    } else {
        paint_xp_screen(g);
    }
}

void xp_fixed_click(Game& g) {
    const int level = g.global.level;
    const double step = g.global._fileloader;
    const int choice = g.multipurposes;
    JXPOLDCLICK(g);
    if (g.global.level != level || g.global._fileloader != step || g.multipurposes != choice) return;
    if (at(g, kSetupLevelXp, kSetupTextModeXp)) xp_text_click(g);
    else if (power_dialog_showing(g)) press_xp_power_dialog(g);
    else if (at(g, kDesktopLevelXp, kLogonXp)) press_xp_logon_screen(g);
}

void xp_key_enter(Game& g) {
    if (at(g, kSetupLevelXp, kSetupTextModeXp)) xp_text_key(g, TextKey::Enter);
}
void xp_key_escape(Game& g) {
    if (at(g, kSetupLevelXp, kSetupTextModeXp)) xp_text_key(g, TextKey::Escape);
}
void xp_key_next(Game& g) {
    if (at(g, kSetupLevelXp, kSetupTextModeXp)) xp_text_key(g, TextKey::Next);
}
void xp_key_previous(Game& g) {
    if (at(g, kSetupLevelXp, kSetupTextModeXp)) xp_text_key(g, TextKey::Previous);
}

bool xp_pointer_hidden(const Game& g) {
    return at(g, kSetupLevelXp, kSetupRestartXp) || at(g, kSetupLevelXp, kSetupBootXp) ||
           at(g, kSetupLevelXp, kSetupLastRestartXp);
}

}  // namespace rd
