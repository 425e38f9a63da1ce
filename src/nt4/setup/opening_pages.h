// The first pages of the graphical NT 4.0 setup, drawn into window 0 (and
// their boxes into window 1) after its frame: the copying of the setup files
// with its Insert Disk and Files Needed boxes (step 2.5), the welcome (3), the
// preparation of the Windows NT directory (4) and the name and organisation
// (5) with its error box; and their pointer boxes.
#pragma once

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

// A left press on these pages; false when nothing answered.
bool opening_page_click(Game& g);

}  // namespace rd
