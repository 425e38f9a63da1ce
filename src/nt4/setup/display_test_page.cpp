/*
 * Runs the display step of the setup as a chain of phases: the settings sheet alone, or the sheet
 * with one box over it. The phase lives in MULTIP[0], multipurposes is 1 once the player has
 * confirmed a test, and multipurposes2 serves both as the driver dialog's flag and as the position
 * in the mode list. Painting turns the phase into a box and its content, and also ends the test
 * screen by the clock. Presses and direct moves both reach own_move, which changes these same
 * fields. The step clock links the two sides: a move sets it to 101, and the next painting at 102
 * sets the focus.
 */
#include "nt4/setup/display_test_page.h"

#include <iterator>

#include "core/fixed_screen.h"
#include "core/game.h"
#include "nt4/setup/date_time_page.h"
#include "nt4/setup/final_pages.h"
#include "nt4/setup/wizard_parts.h"

namespace rd {

namespace {

// clang-format off
constexpr int kActionClock  = 101;   // every action of the chain restarts the clock here
// Compared for equality, so a clock that starts above this value, or skips it, leaves the focus as
// it was.
constexpr int kFocusClock   = 102;   //   and the screen it shows sets its focus one frame later
// The test phase is entered at 101, so the bitmap is left at clock 252, the first value above this
// one.
constexpr int kTestEndClock = 251;   // the test bitmap stays until the clock passes this
constexpr int kLastModes    = 3;     // the list of modes scrolls through positions 0..3

// The box over the sheet in each phase but the sheet's own (7).
struct PhaseBox {
    // The number the rest of the page knows the box by: box_content switches on it, and the button
    // table repeats it as sub_state. The phase is the row's index instead, so phase 4 has code 25.
    int code;
    // Screen position and size. The button table holds screen coordinates too, so a box that moves
    // needs its buttons moved with it: box 22 starts at x 199 and draws "OK" at 179 with width 41,
    // which gives the table's 378 to 419.
    int x, y, w, h;
};
// Indexed directly by the phase, so the order of the rows matters. Row 7 is not read, because
// painting returns before the lookup on the sheet's own phase, but it keeps the rows for phases 8
// and 9 in place.
constexpr PhaseBox kPhaseBoxes[] = {
    {.code = 21, .x = 85,  .y = 109, .w = 306, .h = 217},  // detected display
    {.code = 22, .x = 199, .y = 240, .w = 401, .h = 119},  // not tested
    {.code = 23, .x = 190, .y = 237, .w = 418, .h = 126},  // test announcement
    {.code = 24, .x = 0,   .y = 0,   .w = 4,   .h = 4},    // the test bitmap, from the screen's corner
    {.code = 25, .x = 260, .y = 240, .w = 280, .h = 119},  // the question
    {.code = 26, .x = 199, .y = 240, .w = 401, .h = 119},  // save note
    {.code = 30, .x = 190, .y = 240, .w = 418, .h = 119},  // not visible
    {.code = 0,  .x = 0,   .y = 0,   .w = 0,   .h = 0},    // the sheet itself
    {.code = 33, .x = 34,  .y = 72,  .w = 366, .h = 326},  // display type
    {.code = 34, .x = 34,  .y = 72,  .w = 336, .h = 244},  // list of modes
};
// This catches a missing or extra row, but not two rows that have changed places.
static_assert(std::size(kPhaseBoxes) == kDisplayModes + 1, "one row per phase");

constexpr const char* kDetectedText =
    "The system found the following video adapter in#your machine:##              s3 compatible display adapter##"
    "Use the controls to select the size and number of#colors for your display. Then use the Test button to#"
    "preview those settings.";
constexpr const char* kNotTestedText =
    "You have not tried these new settings successfully. Please#press the Test button to preview this new graphics mode.";
constexpr const char* kAnnounceText =
    "The new mode will be tested. Your graphics adapter will be#set to the new mode temporarily so you can determine whether#"
    "it works properly. Please press OK and then wait 5 seconds.";
constexpr const char* kQuestionText   = "Did you see the test bitmap properly?";
constexpr const char* kSaveNoteText   =
    "To save the settings you have just tested and continue with Setup,#press the OK button in the Display Properties window.";
constexpr const char* kNotVisibleText =
    "The screen was not visible due to a limitation of your video card#or display monitor. Please try different settings for your display.";
constexpr const char* kDriverText     =
    "The driver cannot be changed during Setup. To change the driver,#use the Display option in Control Panel after installing Windows NT.";
// clang-format on

int phase(const Game& g) { return static_cast<int>(g.MULTIP[0].num()); }

// Leaves multipurposes and multipurposes2 alone; a move that must change them does so itself.
void to_phase(Game& g, int p) {
    g.MULTIP[0].set(static_cast<double>(p));
    // 101 is one below kFocusClock, so the new phase gets its focus set on the following tick.
    g.global._bios_time = kActionClock;
}

// The focus of the box being drawn: its highest index while it is active, its
// first focus and default button one frame after it opened.
void box_focus(Game& g, int limit, int index, int choice) {
    // The sheet and a box can be painted in the same frame. Without this test, a window behind the
    // active one would overwrite the tab range and focus.
    if (g.JXPWactive != g.window) return;
    g.tabLimit = limit;
    // Done at one clock value and not on each frame, so that the focus the player moves afterwards
    // stays where it was put.
    if (g.global._bios_time == kFocusClock) g.tabIndex = index, g.tabChoise = choice;
}

// The icon and text are placed relative to the current window, so the box must have been opened
// first.
void notice(Game& g, const char* icon, int frame, const char* text) {
    g.cv.sprite(icon, frame, win_x(g) + 13, win_y(g) + 33);
    text_in(g, 64, 32, text);
}

// A second window over the display type box. It has no phase of its own: phase 8 goes on, and
// multipurposes2 above 0 keeps the dialog up.
void driver_dialog(Game& g) {
    show_dialog(g, kDisplayDriverDialog, 177, 237, 445, 119);
    box_focus(g, 0, 0, 0);
    g.cv.sprite("J95notice", 7, win_x(g) + 13, win_y(g) + 29);
    text_in(g, 64, 32, kDriverText);
    button_in(g, 188, 81, 42, "OK", true, 0);
}

// Called on each painting of a phase with a box, after show_box has opened it. It mostly draws,
// but the test bitmap and the display type box also change state here.
void box_content(Game& g, int code) {
    switch (code) {
        case 21:
            box_focus(g, 0, 0, 0);
            text_in(g, 16, 40, kDetectedText);
            button_in(g, 123, 175, 63, "OK", true, 0);
            break;
        case 22:
            box_focus(g, 0, 0, 0);
            notice(g, "J2000devices1", 6, kNotTestedText);
            button_in(g, 179, 82, 41, "OK", true, 0);
            break;
        case 23:
            // Index -1 leaves neither button focused at first, while choice 0 makes "OK" the
            // default.
            box_focus(g, 1, -1, 0);
            notice(g, "J95notice", 7, kAnnounceText);
            button_in(g, 169, 94, 41, "OK", true, 0);
            button_in(g, 217, 94, 41, "Cancel", true, 1);
            break;
        case 24:
            g.cv.sprite("JNT4testscreen1", 0, win_x(g), win_y(g));
            // No button in the table belongs to code 24, so this clock test is the way out of the
            // bitmap. It does the work of to_phase and also makes window 0 active before the
            // question opens.
            if (g.global._bios_time > kTestEndClock) {
                g.global._bios_time = kActionClock;
                g.JXPWactive = 0;
                g.MULTIP[0].set(static_cast<double>(kDisplayQuestion));
            }
            break;
        case 25:
            box_focus(g, 1, 1, 1);  // "No" is the default
            notice(g, "J95notice", 6, kQuestionText);
            button_in(g, 96, 82, 41, "Yes", true, 0);
            button_in(g, 144, 82, 41, "No", true, 1);
            break;
        case 26:
            box_focus(g, 0, 0, 0);
            text_in(g, 15, 32, kSaveNoteText);
            button_in(g, 179, 82, 41, "OK", true, 0);
            break;
        case 30:
            box_focus(g, 0, 0, 0);
            notice(g, "J95notice", 5, kNotVisibleText);
            button_in(g, 188, 82, 41, "OK", true, 0);
            break;
        case 33:
            box_focus(g, 2, -1, 1);  // "Cancel" is the default
            g.cv.sprite("JNT4dispt1", 0, win_x(g) + 2, win_y(g) + 21);
            button_in(g, 210, 50, 63, "Change", true, 0);
            button_in(g, 291, 32, 63, "Cancel", true, 1);
            button_in(g, 291, 68, 63, "Detect", true, 2);
            // With the dialog gone, window 1 is made active again. This happens on the painting at
            // 101, so box_focus finds the box active at 102 and can set its focus.
            if (g.multipurposes2 > 0) driver_dialog(g);
            else g.JXPWactive = 1;
            break;
        case 34:
            // Replaces the 4 that the sheet set earlier in the same painting. The next painting
            // starts from 4 again, so nothing has to be put back when the list closes.
            g.tabDefault = 1;
            box_focus(g, 2, 0, 1);
            // Index 0 is the list itself, not a button; while it has the focus, "OK" (1) is the
            // default.
            if (g.tabIndex == 0) g.tabChoise = 1;
            text_in(g, 12, 30, "List of valid modes:");
            // The scroll position picks the sprite's frame, so it must stay within 0 to
            // kLastModes.
            g.cv.sprite("JNT4dispm1", g.multipurposes2, win_x(g) + 12, win_y(g) + 55);
            button_in(g, 12, 209, 63, "OK", true, 1);
            button_in(g, 260, 209, 63, "Cancel", true, 2);
            break;
        default: break;
    }
}

constexpr int kLevel = 7;
constexpr double kStep = kDisplayStepNt4;
// One below the clock value that the moves restart from.
constexpr int kDeaf = 100;

// clang-format off
constexpr FixedButton kDisplayButtons[] = {
    {.level = kLevel, .step = kStep, .box = {208, 275, 271, 298}, .move = kFirstBoxClosed, .deaf_until = kDeaf, .window = 1, .sub_state = 21},
    {.level = kLevel, .step = kStep, .box = {370, 105, 386, 119}, .move = kFirstBoxClosed, .deaf_until = kDeaf, .window = 1, .sub_state = 21},
    {.level = kLevel, .step = kStep, .box = {182, 427, 257, 450}, .move = kSheetOk,        .deaf_until = kDeaf, .window = 0, .sub_state = kDisplaySheet},
    {.level = kLevel, .step = kStep, .box = {167, 382, 280, 405}, .move = kToPhase, .to = kDisplayAnnounce, .deaf_until = kDeaf, .window = 0, .sub_state = kDisplaySheet},
    {.level = kLevel, .step = kStep, .box = {289, 382, 402, 405}, .move = kToPhase, .to = kDisplayType,     .deaf_until = kDeaf, .window = 0, .sub_state = kDisplaySheet},
    {.level = kLevel, .step = kStep, .box = {46, 382, 159, 405},  .move = kToPhase, .to = kDisplayModes,    .deaf_until = kDeaf, .window = 0, .sub_state = kDisplaySheet},
    {.level = kLevel, .step = kStep, .box = {378, 313, 419, 336}, .move = kToPhase, .to = kDisplaySheet,    .deaf_until = kDeaf, .window = 1, .sub_state = 22},
    {.level = kLevel, .step = kStep, .box = {579, 236, 595, 250}, .move = kToPhase, .to = kDisplaySheet,    .deaf_until = kDeaf, .window = 1, .sub_state = 22},
    {.level = kLevel, .step = kStep, .box = {359, 324, 401, 346}, .move = kToPhase, .to = kDisplayTestScreen, .deaf_until = kDeaf, .window = 1, .sub_state = 23},
    {.level = kLevel, .step = kStep, .box = {408, 324, 449, 346}, .move = kToPhase, .to = kDisplaySheet,    .deaf_until = kDeaf, .window = 1, .sub_state = 23},
    {.level = kLevel, .step = kStep, .box = {588, 234, 604, 248}, .move = kToPhase, .to = kDisplaySheet,    .deaf_until = kDeaf, .window = 1, .sub_state = 23},
    {.level = kLevel, .step = kStep, .box = {263, 427, 338, 450}, .move = kSheetLeave,     .deaf_until = kDeaf, .window = 0, .sub_state = kDisplaySheet},
    {.level = kLevel, .step = kStep, .box = {407, 18, 423, 32},   .move = kSheetLeave,     .deaf_until = kDeaf, .window = 0, .sub_state = kDisplaySheet},
    {.level = kLevel, .step = kStep, .box = {356, 313, 397, 336}, .move = kTestSeen,       .deaf_until = kDeaf, .window = 1, .sub_state = 25},
    {.level = kLevel, .step = kStep, .box = {404, 313, 445, 336}, .move = kTestFailed,     .deaf_until = kDeaf, .window = 1, .sub_state = 25},
    {.level = kLevel, .step = kStep, .box = {378, 313, 419, 336}, .move = kTestFailed,     .deaf_until = kDeaf, .window = 1, .sub_state = 30},
    {.level = kLevel, .step = kStep, .box = {587, 236, 603, 250}, .move = kTestFailed,     .deaf_until = kDeaf, .window = 1, .sub_state = 30},
    {.level = kLevel, .step = kStep, .box = {378, 313, 419, 336}, .move = kTestSeen,       .deaf_until = kDeaf, .window = 1, .sub_state = 26},
    {.level = kLevel, .step = kStep, .box = {579, 236, 595, 250}, .move = kTestSeen,       .deaf_until = kDeaf, .window = 1, .sub_state = 26},
    {.level = kLevel, .step = kStep, .box = {379, 68, 395, 82},   .move = kToPhase, .to = kDisplaySheet,    .deaf_until = kDeaf, .window = 1, .sub_state = 33},
    {.level = kLevel, .step = kStep, .box = {324, 94, 388, 118},  .move = kToPhase, .to = kDisplaySheet,    .deaf_until = kDeaf, .window = 1, .sub_state = 33},
    {.level = kLevel, .step = kStep, .box = {324, 130, 388, 154}, .move = kDriverShown,    .deaf_until = kDeaf, .window = 1, .sub_state = 33},
    {.level = kLevel, .step = kStep, .box = {243, 112, 307, 136}, .move = kDriverShown,    .deaf_until = kDeaf, .window = 1, .sub_state = 33},
    {.level = kLevel, .step = kStep, .box = {602, 234, 618, 248}, .move = kDriverClosed,   .deaf_until = kDeaf, .window = 3, .sub_state = kDisplayDriverDialog},
    {.level = kLevel, .step = kStep, .box = {366, 310, 409, 334}, .move = kDriverClosed,   .deaf_until = kDeaf, .window = 3, .sub_state = kDisplayDriverDialog},
    {.level = kLevel, .step = kStep, .box = {295, 273, 359, 297}, .move = kModesClosed,    .deaf_until = kDeaf, .window = 1, .sub_state = 34},
    {.level = kLevel, .step = kStep, .box = {47, 273, 111, 297},  .move = kModesClosed,    .deaf_until = kDeaf, .window = 1, .sub_state = 34},
    {.level = kLevel, .step = kStep, .box = {350, 69, 366, 83},   .move = kModesClosed,    .deaf_until = kDeaf, .window = 1, .sub_state = 34},
    {.level = kLevel, .step = kStep, .box = {341, 222, 357, 238}, .move = kModesDown,      .deaf_until = kDeaf, .window = 1, .sub_state = 34},
    {.level = kLevel, .step = kStep, .box = {341, 121, 357, 137}, .move = kModesUp,        .deaf_until = kDeaf, .window = 1, .sub_state = 34},
};
// clang-format on

void own_move(Game& g, const FixedButton& b) {
    // Carries out the move of a pressed button. Several buttons share a move, so some cases look
    // at the phase to tell which box was pressed.
    switch (b.move) {
        // The clock runs on: the sheet's focus set-up does not run, so no
        // button of the sheet is the default until one is chosen.
        case kFirstBoxClosed: g.MULTIP[0].set(static_cast<double>(kDisplaySheet)); break;
        case kSheetOk:
            // The sheet's "OK" goes on to the next step after a confirmed test, and otherwise
            // opens the "not tested" box. The flag and phase are cleared on leaving, since they
            // are general fields of the game.
            if (g.multipurposes == 1) {
                go_to_step(g, kConfiguringStepNt4);
                g.multipurposes = 0;
                g.MULTIP[0].set(0.0);
            } else {
                to_phase(g, kDisplayNotTested);
            }
            break;
        // The target phase comes from the table row, so a plain change of box needs a row there
        // and no case here.
        case kToPhase: to_phase(g, static_cast<int>(b.to)); break;
        // "Cancel" and the close button lead to the same step as "OK", but without asking for a
        // test.
        case kSheetLeave:
            go_to_step(g, kConfiguringStepNt4);
            g.multipurposes = 0;
            g.MULTIP[0].set(0.0);
            break;
        // Used twice in a row on the way through a good test: phase 4 goes to 5, then the note's
        // press returns to the sheet with multipurposes at 1, and the sheet's "OK" now lets the
        // player on.
        case kTestSeen:
            // "Yes" shows the save note; the note's OK records the test.
            if (phase(g) == kDisplayQuestion) {
                to_phase(g, kDisplaySaveNote);
            } else {
                to_phase(g, kDisplaySheet);
                g.multipurposes = 1;
            }
            break;
        // The mirror of the case above: "No" goes from phase 4 to 6, and closing that box returns
        // to the sheet with multipurposes at 0, which also takes back an earlier confirmed test.
        case kTestFailed:
            if (phase(g) == kDisplayQuestion) {
                to_phase(g, kDisplayNotVisible);
            } else {
                to_phase(g, kDisplaySheet);
                g.multipurposes = 0;
            }
            break;
        // Both "Change" and "Detect" come here. The clock restarts although the phase stays,
        // because the dialog needs its own focus set.
        case kDriverShown:
            g.multipurposes2 = 1;
            g.global._bios_time = kActionClock;
            break;
        case kDriverClosed:
            g.multipurposes2 = 0;
            g.global._bios_time = kActionClock;
            break;
        case kModesClosed:
            to_phase(g, kDisplaySheet);
            // The field must be 0 again before the display type box opens: a list left at position
            // 2 would otherwise bring that box up with the driver dialog already over it.
            g.multipurposes2 = 0;
            break;
        case kModesDown:
            // The comma joins both actions under the test, so a press at position 3 neither
            // scrolls nor restarts the clock. A scroll that does happen puts the focus back on the
            // list.
            if (g.multipurposes2 < kLastModes) ++g.multipurposes2, g.global._bios_time = kActionClock;
            break;
        case kModesUp:
            if (g.multipurposes2 > 0) --g.multipurposes2, g.global._bios_time = kActionClock;
            break;
        default: break;
    }
}

}  // namespace

// Paints the sheet first and the phase's box after it, so the box lies on top. On another step it
// does nothing.
void paint_display_test_page(Game& g) {
    if (g.global._fileloader != kDisplayStepNt4) return;
    g.W31PX[0] = 22, g.W31PY[0] = 22, g.W31SX[0] = 406, g.W31SY[0] = 448;
    g.tabDefault = 4;
    if (g.JXPWactive == g.window) {
        g.tabLimit = 6;
        // Focus starts on index 0, which is none of the sheet's buttons, with "OK" (4) as the
        // default.
        if (g.global._bios_time == kFocusClock) g.tabIndex = 0, g.tabChoise = 4;
    }
    g.cv.sprite("JNT4display1", 0, win_x(g) + 2, win_y(g) + 21);
    button_in(g, 24, 369, 113, "List All Modes ...", true, 1);
    button_in(g, 145, 369, 113, "Test", true, 2);
    button_in(g, 267, 369, 113, "Display Type...", true, 3);
    button_in(g, 160, 414, 75, "OK", true, 4);
    button_in(g, 241, 414, 75, "Cancel", true, 5);
    // Drawn greyed, and it has no row in the button table.
    button_in(g, 322, 414, 75, "Apply", false, 6);
    const int p = phase(g);
    // The range test also guards the array lookup below. On the sheet's own phase, window 0
    // becomes the active one, so the sheet takes the focus back once a box has closed.
    if (p == kDisplaySheet || p < 0 || p > kDisplayModes) {
        g.JXPWactive = 0;
        return;
    }
    const PhaseBox& b = kPhaseBoxes[p];
    // Must come before box_content, whose positions are relative to the window opened here.
    show_box(g, b.code, b.x, b.y, b.w, b.h);
    box_content(g, b.code);
}

std::span<const FixedButton> display_test_page_buttons() { return kDisplayButtons; }

// Applies a row's move without a pointer position, so a caller gets the same effect as a press on
// that button.
void display_test_page_move(Game& g, const FixedButton& b) { own_move(g, b); }

bool display_test_page_click(Game& g) { return press_fixed_button(g, kDisplayButtons, own_move); }

}  // namespace rd
