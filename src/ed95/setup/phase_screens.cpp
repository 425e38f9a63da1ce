// Which screen the 95 edition shows outside its desktop, by level and step,
// and which of those screens show no pointer.
#include <limits>

#include "core/game.h"
#include "ed95/setup/fixed_click.h"
#include "ed95/setup/painters.h"
#include "ed95/setup/phase.h"
#include "ed95/setup/timing.h"
#include "ed95/shell/roles.h"

namespace rd {

namespace {

// The steps, or the stretch of a step's clock, whose screen the machine showed
// without a pointer: its text mode waiting for nothing, or black. (The
// post-setup's skip button still answers in its corner of the first restart.)
// The text-mode screens that wait for a press on their own buttons, the
// routine check and the Exit Setup question before the wizard, keep the
// pointer: the 95 setup takes no key, so those buttons are the only way on.
struct PointerlessScreen {
    int level;
    double step;
    int from;   // the first frame of the step clock without a pointer
    int until;  // and the first one with it again
};

constexpr int kWhileItLasts = std::numeric_limits<int>::max();

// clang-format off
constexpr PointerlessScreen kPointerless[] = {
    {.level = kSetupLevel95,     .step = 0,               .from = 0,                   .until = kDeafFrames + 1},   // Setup initialising
    {.level = kSetupLevel95,     .step = 1,               .from = 0,                   .until = kDiskCheckFrames},  // the disk check
    {.level = kPostSetupLevel95, .step = 4,               .from = 0,                   .until = kWhileItLasts},     // the first restart
    {.level = kPostSetupLevel95, .step = 9,               .from = 0,                   .until = kWhileItLasts},     // the skip's black frame
    {.level = kPostSetupLevel95, .step = kRestartStep95,  .from = 0,                   .until = kWhileItLasts},     // the last restart
    {.level = kDesktopLevel95,   .step = kStartupStep95,  .from = 0,                   .until = kStartingFrames},   // "Starting Windows 95..."
    {.level = kDesktopLevel95,   .step = kShutDownStep95, .from = kShutDownWaitFrames, .until = kWhileItLasts},     // safe to turn off
};
// clang-format on

}  // namespace

bool screen_shows_no_pointer_95(const Game& g) {
    const int clock = g.global._bios_time;
    for (const PointerlessScreen& s : kPointerless)
        if (s.level == g.global.level && s.step == g.global._fileloader && s.from <= clock && clock < s.until)
            return true;
    return false;
}

void paint_95_phase_screen(Game& g) {
    const int level = g.global.level;
    const double step = g.global._fileloader;
    if (level == kSetupLevel95) paint_setup_screen(g);
    else if (level == kPostSetupLevel95) paint_post_setup_screen(g);
    else if (level == kFirstStartLevel95) paint_first_start_screen(g);
    else if (level == kDesktopLevel95 && step == kStartupStep95) paint_startup_screen(g);
    else if (level == kDesktopLevel95 && step == kShutDownStep95) paint_shut_down_screen(g);
    else g.cv.clear(0);
}

}  // namespace rd
