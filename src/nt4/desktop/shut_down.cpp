/*
 * Takes window 3 from the option dialog to the restart box. MULTIP[kBox] holds the variant that
 * paint_shut_down_nt4 draws, MULTIP2[kBox] the chosen option and MULTIP3[kBox] the variant that
 * last took its first focus. shut_down_yes leaves the dialog by setting _fileloader and zeroing
 * _bios_time; from then on shut_down_phase derives the variant from that clock on each call, and
 * shut_down_click ignores presses until restart_answers holds.
 */
#include "nt4/desktop/shut_down.h"

#include <array>

#include "core/game.h"
#include "core/hit_test.h"
#include "core/reset.h"
#include "core/screens/machine.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/desktop.h"
#include "nt4/desktop/geometry.h"
#include "nt4/desktop/lifecycle.h"
#include "nt4/look/buttons.h"
#include "nt4/look/focus.h"
#include "nt4/look/look_nt4.h"

namespace rd {

namespace {

using namespace look_nt4;

constexpr int kBox = kDialogNt4;
constexpr int kHelpWindow = kNtHelpWindowNt4;
constexpr double kLogoff = 9, kShutdownInProgress = 10, kShutdownComputer = 11;

// clang-format off
constexpr Rect kDialogBox       = Rect::sized(226, 200, 347, 201);
// Step 4's boxes stand where box 11's Restart falls on its press box.
constexpr Rect kProgressBox     = Rect::sized(266, 162, 268, 94);
constexpr Rect kComputerBox     = Rect::sized(266, 162, 268, 110);

// The dialog's controls, from its corner.
constexpr Rect kYesButton       = Rect::sized(87,  162, 78, 23);
constexpr Rect kNoButton        = Rect::sized(171, 162, 78, 23);
constexpr Rect kHelpButton      = Rect::sized(255, 162, 78, 23);
constexpr Rect kRestartButton   = Rect::sized(104, 74,  60, 23);

// The option buttons and the focus rectangle round each option's label.
struct OptionPlace {
    int button_y;
    Rect focus;
};
constexpr std::array<OptionPlace, 3> kOptions = {{
    {.button_y = 67,  .focus = Rect::sized(77, 65,  126, 16)},
    {.button_y = 88,  .focus = Rect::sized(77, 86,  109, 16)},
    {.button_y = 109, .focus = Rect::sized(77, 107, 235, 16)},
}};
constexpr int kOptionButtonX = 61;

// Where the presses are answered, on the screen (9 px above the controls).
constexpr std::array<Rect, 3> kOptionPresses = {{
    {.x1 = 287, .y1 = 256, .x2 = 427, .y2 = 272},
    {.x1 = 287, .y1 = 278, .x2 = 410, .y2 = 294},
    {.x1 = 287, .y1 = 299, .x2 = 536, .y2 = 315},
}};
// The dialog's corner 226, 200 plus the button's 87, 162 gives 313, 362; less the 9 px the press
// box starts at 313, 353. Moving the dialog or a control means changing these rectangles too.
constexpr Rect kYesPress        = {.x1 = 313, .y1 = 353, .x2 = 391, .y2 = 376};
constexpr Rect kNoPress         = {.x1 = 397, .y1 = 353, .x2 = 475, .y2 = 376};
constexpr Rect kClosePress      = {.x1 = 552, .y1 = 196, .x2 = 568, .y2 = 210};
constexpr Rect kHelpPress       = {.x1 = 481, .y1 = 353, .x2 = 559, .y2 = 376};
// Follows from kComputerBox in the same way: 266 + 104 is 370, and 162 + 74 - 9 is 227.
constexpr Rect kRestartPress    = {.x1 = 370, .y1 = 227, .x2 = 430, .y2 = 250};
// clang-format on

enum Focus { kOptionsIndex = 0, kYesIndex = 1, kNoIndex = 2, kHelpIndex = 3 };

// Step 4's clock: the logoff, the shut-down, then the last box.
constexpr int kShutdownFrom = 100, kComputerFrom = 350;
constexpr int kBusy = 2, kNotBusy = 0;

void text_at(Game& g, int x, int y, std::string_view text) {
    g.cv.set_font("msans7");
    g.cv.set_halign(HAlign::Left);
    g.cv.text_colour(x, y, text, kBlack);
}

void button(Game& g, int x, int y, const Rect& b, std::string_view caption, int index) {
    const Rect p = b.moved(x, y);
    JNT4BT(g, p.x1, p.y1, 1, p.w(), p.h(), caption, kBlack, index, kBox);
}

// The dialog and box 11 take their first focus the first time they are drawn
// active, whenever they open; the marker holds the variant focused last, and
// closing window 3 clears it.
bool first_focus(Game& g, double variant) {
    // When box 11 follows the dialog the marker still holds 15, which differs from 11, so Restart
    // gets a first focus of its own.
    if (g.MULTIP3[kBox].equals(variant)) return false;
    g.MULTIP3[kBox].set(variant);
    return true;
}

void dialog(Game& g) {
    // Placed again on every paint because the presses are answered at fixed screen positions; a
    // dialog standing elsewhere would be drawn away from them.
    place_window_nt4(g, kBox, kDialogBox);
    const int x = kDialogBox.x1, y = kDialogBox.y1;
    if (g.JXPWactive == kBox) {
        g.tabLimit = kHelpIndex;
        if (first_focus(g, kShutDownVariantNt4)) {
            g.tabIndex = kOptionsIndex;
            g.tabChoise = kYesIndex;
        }
    }
    g.cv.sprite("JNT4shutdown1", 0, x + 2, y + 21);
    const int chosen = shut_down_option(g);
    for (int i = 0; i < static_cast<int>(kOptions.size()); ++i)
        g.cv.sprite("J95chkbox1", i == chosen ? 1 : 0, x + kOptionButtonX, y + kOptions[static_cast<size_t>(i)].button_y);
    // The option group holds the focus with Yes the Enter button.
    if (g.tabIndex == kOptionsIndex) {
        const Rect f = kOptions[static_cast<size_t>(chosen)].focus.moved(x, y);
        JNT4DOT(g, f.x1, f.y1, f.w(), f.h());
        g.tabChoise = kYesIndex;
    }
    button(g, x, y, kYesButton, "Yes", kYesIndex);
    button(g, x, y, kNoButton, "No", kNoIndex);
    button(g, x, y, kHelpButton, "Help", kHelpIndex);
}

void shut_down_computer(Game& g, int x, int y) {
    if (g.JXPWactive == kBox) {
        g.tabLimit = 0;
        if (first_focus(g, kShutdownComputer)) {
            g.tabIndex = 0;
            g.tabChoise = 0;
        }
    }
    g.cv.sprite("JNT4newicon1", 8, x + 11, y + 32);
    text_at(g, x + 50, y + 41, "It is now safe to turn off your computer.");
    button(g, x, y, kRestartButton, "Restart", 0);
}

}  // namespace

void open_shut_down_dialog(Game& g) {
    JNT4PROGOPENER(g, kBox);
    // Written after the opener has run, so this variant is the one that stands when the window is
    // painted.
    g.MULTIP[kBox].set(kShutDownVariantNt4);
    place_window_nt4(g, kBox, kDialogBox);
}

bool on_shut_down_dialog(const Game& g) {
    return desktop_phase_nt4(g) && g.JXPWactive == kBox && g.MULTIP[kBox].equals(kShutDownVariantNt4);
}

bool shutting_down_nt4(const Game& g) {
    return g.global.level == kDesktopLevelNt4 && g.global._fileloader == kShutDownStepNt4;
}

// Uses the same limit at which shut_down_phase brings up the last box: at 349 a press is still
// ignored, at 350 Restart both shows and answers.
bool restart_answers(const Game& g) { return shutting_down_nt4(g) && g.global._bios_time >= kComputerFrom; }

// Every choice leads to the same shut-down; window 3 stays open for its boxes.
void shut_down_yes(Game& g) {
    // Stays busy until shut_down_phase clears it with the last box.
    g.global._busy = kBusy;
    g.global._fileloader = kShutDownStepNt4;
    // The boxes are timed from this zero. A clock left at 350 or more would skip the logoff and
    // shut-down boxes.
    g.global._bios_time = 0;
}

void shut_down_no(Game& g) {
    g.JXPWactive = -1;
    JNT4PROGCLOSER(g, kBox, kClose);
}

void shut_down_help(Game& g) {
    JNT4PROGCLOSER(g, kBox, kClose);
    JNT4PROGOPENER(g, kHelpWindow);
}

// Stores the option unchecked; a value outside 0 to 2 reads back as 0 through shut_down_option.
void shut_down_choose(Game& g, int option) { g.MULTIP2[kBox].set(static_cast<double>(option)); }

int shut_down_option(const Game& g) {
    // Whatever is not 1 or 2 counts as the first option, so dialog can index kOptions with the
    // result without a range check.
    const double v = g.MULTIP2[kBox].num();
    return v == 1 ? 1 : v == 2 ? 2 : 0;
}

void shut_down_restart(Game& g) { reiniciar(g); }

void paint_shut_down_nt4(Game& g) {
    const int x = g.W31PX[kBox], y = g.W31PY[kBox];
    // The variants are small whole numbers, which a double holds exactly, so comparing with == is
    // reliable. A value matching none of the four draws nothing.
    const double v = g.MULTIP[kBox].num();
    if (v == kShutDownVariantNt4) dialog(g);
    else if (v == kLogoff) text_at(g, x + 20, y + 40, "Please wait while the network#connections are being closed.");
    else if (v == kShutdownInProgress) text_at(g, x + 20, y + 40, "Please wait while the system#writes unsaved data to the disk.");
    else if (v == kShutdownComputer) shut_down_computer(g, x, y);
}

void shut_down_click(Game& g) {
    // Step 4 is handled first and always returns, so the dialog's press boxes cannot act once Yes
    // has been chosen.
    if (shutting_down_nt4(g)) {
        if (!restart_answers(g)) return;
        // Beside Restart the player switches the machine off.
        if (hit_raw(g, kRestartPress)) shut_down_restart(g);
        else power_off(g);
        return;
    }
    // The press boxes are fixed on the screen, so without this test a press at the same place
    // would act while another window is active.
    if (!on_shut_down_dialog(g)) return;
    for (int i = 0; i < static_cast<int>(kOptionPresses.size()); ++i)
        if (hit_raw(g, kOptionPresses[static_cast<size_t>(i)])) {
            // Choosing only records the option; the dialog stays open and the next paint moves the
            // mark and the focus rectangle.
            shut_down_choose(g, i);
            return;
        }
    if (hit_raw(g, kYesPress)) shut_down_yes(g);
    else if (hit_raw(g, kNoPress) || hit_raw(g, kClosePress)) shut_down_no(g);
    else if (hit_raw(g, kHelpPress)) shut_down_help(g);
}

void shut_down_phase(Game& g) {
    if (!shutting_down_nt4(g)) return;
    const int t = g.global._bios_time;
    // Set on every call because box 11 sets its tab limit and focus only while window 3 is active.
    g.JXPWactive = kBox;
    // The limits belong to the later box: 99 still shows the logoff, 100 the shut-down, 350 the
    // restart box.
    if (t < kShutdownFrom) {
        g.MULTIP[kBox].set(kLogoff);
        place_window_nt4(g, kBox, kProgressBox);
    } else if (t < kComputerFrom) {
        g.MULTIP[kBox].set(kShutdownInProgress);
        place_window_nt4(g, kBox, kProgressBox);
    } else {
        g.MULTIP[kBox].set(kShutdownComputer);
        // This box is 110 high against 94 for the progress boxes, with the same corner, which
        // keeps Restart over its press box.
        place_window_nt4(g, kBox, kComputerBox);
        g.global._busy = kNotBusy;
    }
}

}  // namespace rd
