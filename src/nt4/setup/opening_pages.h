// The first pages of the graphical NT 4.0 setup, drawn into window 0 (and
// their boxes into window 1) after its frame: the copying of the setup files
// with its Insert Disk and Files Needed boxes (step 2.5), the welcome (3), the
// preparation of the Windows NT directory (4) and the name and organisation
// (5) with its error box; and their pointer boxes.
#pragma once
#include <span>

#include "core/fixed_screen.h"

namespace rd {

struct Game;

// clang-format off
inline constexpr int kCopyPhaseWaiting  = 0;
inline constexpr int kCopyPhaseInsert   = 1;
inline constexpr int kCopyPhaseNeeded   = 2;
inline constexpr int kCopyPhaseCopying  = 3;
inline constexpr int kInsertDiskBox     = 27;
inline constexpr int kFilesNeededBox    = 28;
inline constexpr int kNameErrorBox      = 0;
// clang-format on

// The content of window 0 for the current step, with any box over it, and the
// page's timers.
void paint_opening_page(Game& g);

// The moves of the pages' buttons beyond a plain move to a step.
enum OpeningMove : int {
    kAskFilesNeeded = 1,  // Insert Disk's OK
    kAskAgain,            // a cancelled box: asked again later
    kStartCopying,        // Files Needed's OK
    kNameNext,
    kNameOk,              // the error box's OK or close
    kFocusName,
    kFocusCompany,
};

// The pages' buttons, and the move of one of them as a press on it makes it
// (the keys press the same buttons).
std::span<const FixedButton> opening_page_buttons();
void opening_page_move(Game& g, const FixedButton& b);

// A left press on these pages; false when nothing answered.
bool opening_page_click(Game& g);

}  // namespace rd
