// Where the buttons of the 95 fixed screens answer, in raw screen
// coordinates. The press handler tests these boxes and the painters draw the
// buttons on drawn_place() of them, under the pointer's tip that hits them.
#pragma once
#include "core/fixed_screen.h"
#include "platform/rect.h"

namespace rd {

// A press hits when x1 < x < x2 and y1 < y < y2; a button fills its drawn
// place from (x1, y1) to (x2 - 1, y2 - 1), so two buttons that share an edge
// meet without a gap and a press on the shared column hits neither.

namespace box95 {

// clang-format off
// The two Start-menu rows this handler answers.
inline constexpr Rect kStartRun         = {.x1 =  27, .y1 = 225, .x2 = 150, .y2 = 257};
inline constexpr Rect kStartShutDown    = {.x1 =  27, .y1 = 300, .x2 = 150, .y2 = 331};

// Setup: the routine check's two buttons, the licence's two, the wizard's row.
inline constexpr Rect kCheckContinue    = {.x1 = 253, .y1 = 226, .x2 = 308, .y2 = 242};
inline constexpr Rect kCheckExit        = {.x1 = 314, .y1 = 226, .x2 = 370, .y2 = 242};
inline constexpr Rect kLicenceYes       = {.x1 = 309, .y1 = 263, .x2 = 366, .y2 = 280};
inline constexpr Rect kLicenceNo        = {.x1 = 371, .y1 = 263, .x2 = 428, .y2 = 280};
inline constexpr Rect kWizardBack       = {.x1 = 234, .y1 = 280, .x2 = 292, .y2 = 296};
inline constexpr Rect kWizardNext       = {.x1 = 292, .y1 = 280, .x2 = 348, .y2 = 296};
inline constexpr Rect kWizardCancel     = {.x1 = 364, .y1 = 280, .x2 = 421, .y2 = 296};
inline constexpr Rect kNameMessageOk    = {.x1 = 218, .y1 = 193, .x2 = 275, .y2 = 209};

// Post-setup.
inline constexpr Rect kFinishedLeft     = {.x1 = 190, .y1 = 241, .x2 = 248, .y2 = 258};
inline constexpr Rect kFinishedRight    = {.x1 = 264, .y1 = 241, .x2 = 322, .y2 = 258};
inline constexpr Rect kRestartOk        = {.x1 = 213, .y1 = 193, .x2 = 270, .y2 = 209};
inline constexpr Rect kTimeZoneClose    = {.x1 = 292, .y1 = 280, .x2 = 348, .y2 = 296};
inline constexpr Rect kSetupDoneOk      = {.x1 = 217, .y1 = 190, .x2 = 275, .y2 = 208};
inline constexpr Rect kSkip             = {.x1 = 419, .y1 = 329, .x2 = 478, .y2 = 346};

// Level 9, the first start.
inline constexpr Rect kInsertDiskOk     = {.x1 = 215, .y1 = 205, .x2 = 270, .y2 = 223};
inline constexpr Rect kCopyOk           = {.x1 = 271, .y1 =  82, .x2 = 328, .y2 = 100};
inline constexpr Rect kCopyCancel       = {.x1 = 271, .y1 = 103, .x2 = 328, .y2 = 121};
inline constexpr Rect kCopySkipFile     = {.x1 = 271, .y1 = 141, .x2 = 328, .y2 = 159};
inline constexpr Rect kCopyCloseBox     = {.x1 = 314, .y1 =  61, .x2 = 330, .y2 =  76};
inline constexpr Rect kPrinterCloseBox  = {.x1 = 460, .y1 =  78, .x2 = 477, .y2 =  91};
inline constexpr Rect kPrinterFinish    = {.x1 = 294, .y1 = 305, .x2 = 352, .y2 = 323};
inline constexpr Rect kReadyOk          = {.x1 = 214, .y1 = 223, .x2 = 273, .y2 = 243};

// The controller's own buttons: the Exit Setup box that Cancel leads to.
inline constexpr Rect kExitSetup        = {.x1 = 162, .y1 = 206, .x2 = 237, .y2 = 223};
inline constexpr Rect kResume           = {.x1 = 243, .y1 = 206, .x2 = 318, .y2 = 223};
// clang-format on

}  // namespace box95

}  // namespace rd
