// How long the 95 steps that no button leaves take, and where each leads. The
// controller moves them on (phase_machine.cpp); their painters read the same
// numbers for their progress bars. 30 frames are a second.
#pragma once
#include <iterator>

namespace rd {

// The installed system's own steps at the desktop's level: the start-up
// screen before the desktop, the shut-down screen after it.
inline constexpr double kStartupStep95 = 0;
inline constexpr double kShutDownStep95 = 4;

// A start of the machine: the black moment of a restart, then the text
// mode's "Starting Windows 95..." before the clouds come up.
inline constexpr int kRestartBlackFrames = 30;
inline constexpr int kStartingFrames = 45;

// What happens as a timed step is left, besides the move.
enum class Arrival {
    None,
    SetupComplete,  // the setup hands over to the installed system
    Desktop,        // the system has started: its start sound, the desktop
    FirstDesktop,   // the same after the first start, with the Welcome window
};

struct TimedStep {
    int level;
    double step;
    int frames;       // the step is left when its clock reaches this
    int next_level;
    double next_step;
    Arrival arrival = Arrival::None;
};

// clang-format off
inline constexpr TimedStep kTimedSteps[] = {
    // Setup: the disk check and the wizard's start, the directory checks, the hardware analysis.
    {.level =  4, .step =  1, .frames = 240, .next_level =  4, .next_step =  2},
    {.level =  4, .step =  5, .frames =  90, .next_level =  4, .next_step =  6},
    {.level =  4, .step =  6, .frames =  90, .next_level =  4, .next_step =  7},
    {.level =  4, .step = 11, .frames = 180, .next_level =  4, .next_step = 12},
    // Post-setup: copying, the restart, the first start, the items being set up.
    {.level =  5, .step =  0, .frames = 450, .next_level =  5, .next_step =  1},
    {.level =  5, .step =  4, .frames = 150, .next_level =  5, .next_step =  5},
    {.level =  5, .step =  5, .frames = 120, .next_level =  5, .next_step =  6},
    {.level =  5, .step =  6, .frames = 160, .next_level =  5, .next_step =  7},
    {.level =  5, .step = -1, .frames =  75, .next_level =  9, .next_step =  0, .arrival = Arrival::SetupComplete},
    {.level =  5, .step =  9, .frames =   1, .next_level =  9, .next_step =  0, .arrival = Arrival::SetupComplete},
    // Level 9: the installed system's first start.
    {.level =  9, .step =  0, .frames = 150, .next_level =  9, .next_step =  1},
    {.level =  9, .step =  1, .frames =  45, .next_level =  9, .next_step =  2},
    {.level =  9, .step =  2, .frames =  90, .next_level =  9, .next_step =  3},
    {.level =  9, .step = 20, .frames =  75, .next_level =  9, .next_step =  5},
    {.level =  9, .step =  5, .frames =  60, .next_level =  9, .next_step = 11},
    {.level =  9, .step = 12, .frames =  30, .next_level =  9, .next_step = 13},
    {.level =  9, .step = 13, .frames =  30, .next_level =  9, .next_step = 14},
    {.level =  9, .step = 15, .frames =   1, .next_level = 10, .next_step =  3, .arrival = Arrival::FirstDesktop},
    // An installed system's start-up screen.
    {.level = 10, .step =  0, .frames = 150, .next_level = 10, .next_step =  3, .arrival = Arrival::Desktop},
};
// clang-format on

// The timed step the game is in, or nullptr.
constexpr const TimedStep* timed_step(int level, double step) {
    for (const TimedStep& t : kTimedSteps)
        if (t.level == level && t.step == step) return &t;
    return nullptr;
}

constexpr int step_frames(int level, double step) {
    const TimedStep* t = timed_step(level, step);
    return t ? t->frames : 0;
}

// The routine check and the wizard's first page take no press for their first
// 100 frames (the press handler's rule): the pointer is busy meanwhile.
inline constexpr int kDeafFrames = 100;

// Setup step 1: the disk check, then the wizard being prepared.
inline constexpr int kDiskCheckFrames = 150;
// Post-setup step 6: each item of the list takes this long.
inline constexpr int kItemFrames = 40;
// Post-setup step 0: each billboard stays this long.
inline constexpr int kBillboardFrames = 150;

// Shut-down (level 10, step 4): the wait, then the safe-to-turn-off screen,
// which stays until a press or until the machine switches itself off.
inline constexpr int kShutDownWaitFrames = 90;
inline constexpr int kSafeToTurnOffFrames = 300;

}  // namespace rd
