/*
 * Runs the end of the setup, from step 37 to the restart at 49. paint_final_page puts window 0 in
 * its place and calls the function of the current step, which draws the page and, on the timed
 * steps, moves on once the clock _bios_time passes a frame limit. Presses come in through
 * kFinalButtons, whose rows name either a target step or a move for own_move. Both sides share
 * state: multipurposes above 0 keeps the cancel question open on step 38, MULTIP[0] holds a
 * progress mark, and JXPWactive is 0 while the page itself is active. Steps 39 and 43 draw nothing
 * and are passed through by final_steps_phase.
 */
#include "nt4/setup/final_pages.h"

#include <cmath>
#include <string>

#include "core/fixed_screen.h"
#include "core/game.h"
#include "core/reset.h"
#include "core/screens/boot_record.h"
#include "nt4/look/look_nt4.h"
#include "nt4/setup/bindings_domain.h"
#include "nt4/setup/copy_lists.h"
#include "nt4/setup/wizard_parts.h"

namespace rd {

namespace {

// clang-format off
constexpr int kConfigureFrames = 150;   // steps 37 and 41
// The frame limits are tested with >, so a page still shows at its limit: the copy leaves on the
// first tick past 900.
constexpr int kCopyFrames      = 900;   // step 38
constexpr int kShortcutFrames  = 150;
constexpr int kSavingFrames    = 500;
constexpr int kRemovingFrames  = 200;
constexpr int kDhcpAfterFrames = 15;    // the DHCP Client dialog comes over the repair-disk page
constexpr int kDhcpFocusClock  = 16;
// The two marks differ so that page and box can tell whose focus was set last: the box finds 70
// when it opens, sets its own default and leaves 71.
constexpr int kCopyFocusDone   = 70;    // MULTIP[0] on step 38: the page's focus is set
constexpr int kBoxFocusDone    = 71;    //   box 32's focus is set
constexpr int kDhcpAnswered    = 1;     // MULTIP[0] on step 44
constexpr int kSaveBarFrames   = 28;    // the last fill frame of the saving bar
constexpr int kBlack           = look_nt4::kBlack;
constexpr int kWhite           = look_nt4::kWhite;
constexpr int kDark            = look_nt4::kEtchedGrey;

// Window 0 on each step: its place, set every frame.
struct StepPlace {
    double step;
    int x, y, w, h;
};
// Steps 39, 43 and 49 have no row, and place_window then leaves window 0 as it was. Steps 44 and
// 46 share one place, and with it the click boxes of their two buttons and close box.
constexpr StepPlace kPlaces[] = {
    {.step = 37, .x = 199, .y = 240, .w = 401, .h = 119},
    {.step = 38, .x = 224, .y = 190, .w = 352, .h = 219},
    {.step = 40, .x = 268, .y = 247, .w = 263, .h = 106},
    {.step = 41, .x = 199, .y = 240, .w = 401, .h = 119},
    {.step = 42, .x = 239, .y = 263, .w = 321, .h = 74},
    {.step = 44, .x = 191, .y = 230, .w = 418, .h = 139},
    {.step = 45, .x = 200, .y = 240, .w = 401, .h = 119},
    {.step = 46, .x = 191, .y = 230, .w = 418, .h = 139},
    {.step = 47, .x = 199, .y = 240, .w = 401, .h = 119},
    {.step = 48, .x = 216, .y = 201, .w = 367, .h = 198},
};

constexpr const char* kConfiguringText = "Setup is configuring your computer to run Windows NT...";
constexpr const char* kRemovingText    = "Setup is removing temporary installation files...";
constexpr const char* kCancelCopyText  = "Installation is not yet completed. Are you sure you want to#cancel?";
constexpr const char* kRepairDiskText  =
    "Label a floppy disk 'Emergency Repair Disk' and insert it into#drive A:. Select OK when the disk is in the drive.##"
    "Warning: All data in the floppy disk will be erased.";
constexpr const char* kFloppyText      = "Setup is unable to get configuration information for the#floppy disk drive.";
constexpr const char* kFormatText      =
    "Setup was unable to create the Emergency Repair Disk from#the disk you provided because the disk could not be formatted.##"
    "Insert a new disk into drive A: and select Retry.";
constexpr const char* kCompletedText   =
    "Windows NT 4.00 has been installed successfully.##Remove disks from the floppy drives and compact discs from#"
    "CD-ROM drives then choose Restart Computer.";
// clang-format on

void go_on(Game& g, double step) {
    // Clears the mark along with the move, so that a 70 or 71 from the copy page does not reach
    // step 44, where the DHCP question waits for MULTIP[0] to be 0.
    go_to_step(g, step);
    g.MULTIP[0].set(0.0);
}

void place_window(Game& g) {
    for (const StepPlace& p : kPlaces)
        if (p.step == g.global._fileloader) g.W31PX[0] = p.x, g.W31PY[0] = p.y, g.W31SX[0] = p.w, g.W31SY[0] = p.h;
}

// The one-line message of steps 37, 41 and 47: its text from the first tick on.
void message(Game& g, const char* text) {
    g.JXPWactive = 0;
    g.cv.sprite("JNT4newicon1", 0, win_x(g) + 15, win_y(g) + 34);
    if (g.global._bios_time > 0) text_in(g, 55, 35, text);
}

// A bar sunk into the face: white outline, dark top and left edges inside it.
void sunken_bar(Game& g, int x1, int y1, int x2, int y2) {
    outline_in(g, x1, y1, x2, y2, kWhite);
    g.cv.set_colour(kDark);
    // The dark strips are drawn after the white outline and stop one short of x2 and y2, which
    // leaves the right and bottom edges white. For the bar (18, 79) to (243, 92) the top strip
    // runs from x 18 to 242 and the left one from y 79 to 91.
    g.cv.rect(win_x(g) + x1, win_y(g) + y1, win_x(g) + x2 - 1, win_y(g) + y1);
    g.cv.rect(win_x(g) + x1, win_y(g) + y1, win_x(g) + x1, win_y(g) + y2 - 1);
}

// Serves steps 37 and 41, which differ only in where they lead: 38 and 42.
void step_configuring(Game& g, double next) {
    message(g, kConfiguringText);
    if (g.global._bios_time > kConfigureFrames) go_to_step(g, next);
}

void cancel_copy_box(Game& g) {
    // Must come before the drawing below, whose offsets count from the box and not from the page:
    // "Yes" at 149 lands on 207 + 149 = 356, the left edge of its click box in kFinalButtons.
    show_box(g, kCancelCopyBox, 207, 240, 386, 119);
    if (g.JXPWactive == g.window) {
        g.tabLimit = 1;
        // The default is set once, when the mark is not yet 71. Without the mark it would be set
        // again on each paint, and Tab could never move the focus to "Yes".
        if (g.global._bios_time >= 1 && !g.MULTIP[0].equals(kBoxFocusDone)) {
            g.tabIndex = 1, g.tabChoise = 1;  // "No" is the default
            g.MULTIP[0].set(static_cast<double>(kBoxFocusDone));
        }
    }
    g.cv.sprite("J95notice", 6, win_x(g) + 13, win_y(g) + 33);
    text_in(g, 64, 32, kCancelCopyText);
    button_in(g, 149, 82, 42, "Yes", true, 0);
    button_in(g, 197, 82, 42, "No", true, 1);
}

void step_final_copy(Game& g) {
    if (g.JXPWactive == g.window) {
        g.tabLimit = 0;
        // The same one-time focus as in the box. It runs again after "No", because that answer
        // puts the mark back to 0.
        if (g.global._bios_time >= 1 && !g.MULTIP[0].equals(kCopyFocusDone)) {
            g.tabIndex = 0, g.tabChoise = 0;
            g.MULTIP[0].set(static_cast<double>(kCopyFocusDone));
        }
    }
    JNT4filelist1(g, g.global._bios_time, 5);
    copy_dialog(g, true);
    // The clock runs on under the question, but the step waits for the answer: if tick 900 passes
    // with the box open, the page stays until the box is closed.
    if (g.global._bios_time > kCopyFrames && g.multipurposes == 0) {
        go_on(g, 39);
        return;
    }
    // The copy goes on under the question.
    if (g.multipurposes > 0) cancel_copy_box(g);
    else g.JXPWactive = 0;
}

void step_shortcuts(Game& g) {
    // Called ahead of the drawing, which reads NT4file for the text and NT4perc for the bar's
    // frame.
    JNT4filelist1(g, g.global._bios_time, 6);
    g.cv.sprite("JNT4newicon1", 7, win_x(g) + 17, win_y(g) + 37);
    text_in(g, 56, 44, "Updating Shortcuts:   " + g.NT4file);
    sunken_bar(g, 18, 79, 243, 92);
    g.cv.sprite_part("JNT4barani1", g.NT4perc, 0, 0, 223, 10, win_x(g) + 20, win_y(g) + 81);
    if (g.global._bios_time > kShortcutFrames) go_to_step(g, 41);
}

void step_saving(Game& g) {
    // Clock to percent, then percent to one of the bar's frames, rounded both times: tick 250
    // gives 50 and frame 14, tick 500 gives 100 and frame 28. The bar first shows frame 1 at tick
    // 8, where 1.6 rounds to 2 percent and 0.56 to 1.
    const long percent = std::lround(g.global._bios_time * 100.0 / kSavingFrames);
    const int frame = static_cast<int>(std::lround(kSaveBarFrames * static_cast<double>(percent) / 100.0));
    sunken_bar(g, 26, 38, 296, 54);
    g.cv.sprite_part("JNT4barani1", frame, 0, 0, 267, 13, win_x(g) + 28, win_y(g) + 40);
    if (g.global._bios_time > kSavingFrames) go_to_step(g, 43);
}

// The repair-disk pages' notice: no focus mark, the first button the default.
void disk_notice(Game& g, const char* text, const char* first) {
    page_focus(g, 1, -1, 0);
    g.cv.sprite("J95notice", 5, win_x(g) + 13, win_y(g) + 33);
    text_in(g, 64, 32, text);
    // The offsets are tied to the click boxes of steps 44 and 46: with the window at 191, the
    // first button spans 355 to 396 and "Cancel" 403 to 444. Move one and the other must follow.
    button_in(g, 164, 109, 41, first, true, 0);
    button_in(g, 212, 109, 41, "Cancel", true, 1);
}

void step_repair_disk(Game& g) {
    disk_notice(g, kRepairDiskText, "OK");
    // Drawn after the notice so that it lies over it, from tick 16 on, and again on each paint
    // until an answer sets MULTIP[0] to 1. With JNT4INET other than 1 the question never comes.
    if (g.global._bios_time > kDhcpAfterFrames && g.MULTIP[0].equals(0) && g.JNT4INET == 1) dhcp_client_question(g, kDhcpFocusClock);
}

void step_floppy_error(Game& g) {
    page_focus(g, 0, 0, 0);
    g.JXPWactive = 0;
    g.cv.sprite("J95notice", 5, win_x(g) + 13, win_y(g) + 33);
    text_in(g, 64, 32, kFloppyText);
    button_in(g, 179, 82, 41, "OK", true, 0);
}

void step_removing(Game& g) {
    message(g, kRemovingText);
    if (g.global._bios_time > kRemovingFrames) go_to_step(g, kCompletedStepNt4);
}

void step_completed(Game& g) {
    // There is no clock test on this page: it stays until its button leads to step 49.
    g.tabChoise = 0;
    text_in(g, 18, 33, kCompletedText);
    g.cv.sprite("JNT4restartb1", 0, win_x(g) + 161, win_y(g) + 117);
    text_in(g, 136, 170, "Restart Computer");
}

constexpr int kLevel = 7;

// clang-format off
constexpr FixedButton kFinalButtons[] = {
    {.level = kLevel, .step = 38, .box = {356, 313, 398, 336}, .move = kCancelYes,    .window = 1, .sub_state = kCancelCopyBox},
    {.level = kLevel, .step = 38, .box = {404, 313, 446, 336}, .move = kCancelNo,     .window = 1, .sub_state = kCancelCopyBox},
    {.level = kLevel, .step = 38, .box = {370, 364, 430, 387}, .move = kAskCancel},
    {.level = kLevel, .step = 38, .box = {555, 186, 571, 200}, .move = kAskCancel},
    {.level = kLevel, .step = 44, .box = {401, 326, 444, 350}, .move = kDhcpAnswer,   .window = 3, .sub_state = kDhcpClientDialog},
    {.level = kLevel, .step = 44, .box = {356, 326, 397, 350}, .move = kDhcpAnswer,   .window = 3, .sub_state = kDhcpClientDialog},
    {.level = kLevel, .step = 44, .box = {600, 223, 617, 238}, .move = kDhcpAnswer,   .window = 3, .sub_state = kDhcpClientDialog},
    {.level = kLevel, .step = 44, .box = {355, 330, 396, 353}, .move = kRepairOk},
    {.level = kLevel, .step = 44, .box = {403, 330, 444, 353}, .move = kRepairCancel},
    {.level = kLevel, .step = 44, .box = {588, 226, 604, 240}, .move = kRepairCancel},
    {.level = kLevel, .step = 45, .box = {379, 313, 420, 336}, .to = 46,              .deaf_until = 100},
    {.level = kLevel, .step = 45, .box = {580, 236, 596, 250}, .to = 46,              .deaf_until = 100},
    {.level = kLevel, .step = 46, .box = {403, 330, 444, 353}, .to = 47},
    {.level = kLevel, .step = 46, .box = {588, 226, 604, 240}, .to = 47},
    {.level = kLevel, .step = 46, .box = {355, 330, 396, 353}, .to = 45},
    {.level = kLevel, .step = 48, .box = {377, 309, 422, 358}, .to = 49},
};
// clang-format on

void own_move(Game& g, const FixedButton& b) {
    switch (b.move) {
        case kAskCancel:
            // multipurposes is only a flag here; step_final_copy opens the box on its next paint.
            // With the box already open, another press changes nothing.
            if (g.multipurposes == 0) g.multipurposes = 1;
            break;
        case kCancelYes:
            // The same exit as a finished copy: step 39, which final_steps_phase turns into 40.
            go_on(g, 39);
            g.multipurposes = 0;
            g.JXPWactive = 0;
            break;
        case kCancelNo:
            // The page sets its focus ("Cancel") again.
            g.multipurposes = 0;
            // The clock is left alone, so the copy is not started over. A "No" at tick 950 is
            // followed by the move to step 39 on the next paint.
            g.JXPWactive = 0;
            g.MULTIP[0].set(0.0);
            break;
        case kDhcpAnswer:
            g.JXPWactive = 0;
            // Keeps step_repair_disk from raising the question again on its next paint. All three
            // of the dialog's rows end here, so the answer itself is not kept.
            g.MULTIP[0].set(static_cast<double>(kDhcpAnswered));
            break;
        case kRepairOk:
            // The page's rows on step 44 name no window, and their boxes reach past the dialog's:
            // a press at (380, 352) misses the dialog's button, which ends at 350, but hits this
            // one. The test stops it from leaving the page under an open dialog.
            if (g.JXPWactive == 0) go_on(g, kFloppyErrorStepNt4);
            break;
        case kRepairCancel:
            if (g.JXPWactive == 0) go_on(g, kRemovingFilesStepNt4);
            break;
        default: break;
    }
}

}  // namespace

void paint_final_page(Game& g) {
    const double step = g.global._fileloader;
    // Other steps must return before place_window, since window 0 is not this code's to draw
    // there.
    if (step < kConfiguringStepNt4 || step > kCompletedStepNt4) return;
    place_window(g);
    if (step == 37) step_configuring(g, kFinalCopyStepNt4);
    else if (step == 38) step_final_copy(g);
    else if (step == 40) step_shortcuts(g);
    else if (step == 41) step_configuring(g, 42);
    else if (step == 42) step_saving(g);
    else if (step == 44) step_repair_disk(g);
    else if (step == 45) step_floppy_error(g);
    else if (step == 46) disk_notice(g, kFormatText, "Retry");
    else if (step == 47) step_removing(g);
    else if (step == 48) step_completed(g);
}

std::span<const FixedButton> final_page_buttons() { return kFinalButtons; }

void final_page_move(Game& g, const FixedButton& b) { own_move(g, b); }

// The rows are tried in order, so a dialog's rows stand ahead of the page's: on step 44 the point
// (380, 340) lies both in a dialog button and in the page's OK. On step 46 "Retry" leads back to
// 45, whose OK returns to 46, so that loop ends only with Cancel or close, which lead to 47.
bool final_page_click(Game& g) { return press_fixed_button(g, kFinalButtons, own_move); }

// Handles the steps without a page. JNT4ED is the option chosen on step 11, where 0 is "Yes" and 1
// is "No": with 1, step 43 goes straight to 47 and skips the three floppy pages.
void final_steps_phase(Game& g) {
    const double step = g.global._fileloader;
    if (step == 39) go_to_step(g, kShortcutsStepNt4);
    // The repair disk is asked for only when the player wanted one.
    else if (step == 43) go_to_step(g, g.JNT4ED == 1 ? kRemovingFilesStepNt4 : kRepairDiskStepNt4);
    else if (step == kRestartStepNt4) {
        complete_setup(g);
        reiniciar(g);
    }
}

}  // namespace rd
