// The end of the NT 4.0 setup, after the display test: configuring (step 37),
// the main file copy with its cancel question (38), the Start-menu shortcuts
// (40), configuring again (41), saving the configuration (42), the emergency
// repair disk that cannot be made (44 to 46), removing the temporary files
// (47) and the success page (48), whose Restart Computer ends the setup.
#pragma once
#include <span>

#include "core/fixed_screen.h"

namespace rd {

struct Game;

// clang-format off
inline constexpr double kConfiguringStepNt4   = 37;
inline constexpr double kFinalCopyStepNt4     = 38;
inline constexpr double kShortcutsStepNt4     = 40;
inline constexpr double kRepairDiskStepNt4    = 44;
inline constexpr double kFloppyErrorStepNt4   = 45;
inline constexpr double kFormatFailedStepNt4  = 46;
inline constexpr double kRemovingFilesStepNt4 = 47;
inline constexpr double kCompletedStepNt4     = 48;
inline constexpr double kRestartStepNt4       = 49;
inline constexpr int    kCancelCopyBox        = 32;
// clang-format on

// Window 0's content on these steps, with any box over it, and their timers.
void paint_final_page(Game& g);

// The moves of the pages' buttons beyond a plain move to a step.
enum FinalMove : int {
    kAskCancel = 1,  // step 38: Cancel or close, while no box is up
    kCancelYes,      // box 32: the copy ends as if complete
    kCancelNo,       // box 32: the copy goes on
    kDhcpAnswer,     // the DHCP Client dialog, whichever answer
    kRepairOk,       // step 44, with the page active
    kRepairCancel,
};

// The pages' buttons, and the move of one of them as a press on it makes it
// (the keys press the same buttons).
std::span<const FixedButton> final_page_buttons();
void final_page_move(Game& g, const FixedButton& b);

// A left press on these pages; false when nothing answered.
bool final_page_click(Game& g);

// The controller's moves between these pages (39 to 40; 43 to the repair disk,
// or past it when the player wanted none) and the end of the setup at 49: NT
// 4.0 is marked installed, then the machine restarts.
void final_steps_phase(Game& g);

}  // namespace rd
