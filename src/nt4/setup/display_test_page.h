// Step 36 of the NT 4.0 setup: the Display Properties sheet and its chain of
// boxes, which make the player test the display mode before OK is taken: the
// detected display, the not-tested refusal, the test's announcement, the test
// bitmap over the whole screen, the question after it, the save note, the
// not-visible box, the display type (with the driver that cannot be changed)
// and the list of modes.
#pragma once
#include <span>

#include "core/fixed_screen.h"

namespace rd {

struct Game;

// The sheet's phases (MULTIP[0]): which box is over the sheet.
// clang-format off
inline constexpr int kDisplayDetected   = 0;
inline constexpr int kDisplayNotTested  = 1;
inline constexpr int kDisplayAnnounce   = 2;
inline constexpr int kDisplayTestScreen = 3;
inline constexpr int kDisplayQuestion   = 4;
inline constexpr int kDisplaySaveNote   = 5;
inline constexpr int kDisplayNotVisible = 6;
inline constexpr int kDisplaySheet      = 7;
inline constexpr int kDisplayType       = 8;
inline constexpr int kDisplayModes      = 9;
inline constexpr int kDisplayDriverDialog = 13;  // the window 3 dialog over box 33
// clang-format on

// Window 0's content on step 36, with the box of the phase over it.
void paint_display_test_page(Game& g);

// The moves of the pages' buttons beyond a plain move to a step.
enum DisplayMove : int {
    kFirstBoxClosed = 1,  // the detected display: the clock runs on
    kSheetOk,             // refused until a test was confirmed
    kToPhase,             // to the phase in `to`
    kSheetLeave,          // Cancel or close: on without a test
    kTestSeen,
    kTestFailed,
    kDriverShown,
    kDriverClosed,
    kModesClosed,
    kModesDown,
    kModesUp,
};

// The pages' buttons, and the move of one of them as a press on it makes it
// (the keys press the same buttons).
std::span<const FixedButton> display_test_page_buttons();
void display_test_page_move(Game& g, const FixedButton& b);

// A left press on step 36; false when nothing answered.
bool display_test_page_click(Game& g);

}  // namespace rd
