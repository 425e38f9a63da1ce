/*
 * Turns a left press into a move between the fixed screens, or into a command when it lands on one
 * of two Start-menu rows. J95OLDCLICK tries the Start rows, then kStepButtons, and last the skip
 * button. A table row ties a level, a step and a box to a target step, or to a move that own_move
 * carries out. The painters and this code meet in the globals `level`, `_fileloader` (the step)
 * and `_bios_time` (the step clock), and in the boxes of boxes.h. A press that hits nothing leaves
 * the step alone, and press_95_fixed_screens relies on that to try its own buttons.
 */
#include "ed95/setup/fixed_click.h"

#include "core/fixed_screen.h"
#include "core/game.h"
#include "ed95/setup/boxes.h"
#include "ed95/setup/timing.h"
#include "ed95/shell/command_bank.h"

namespace rd {

namespace {

using namespace box95;

constexpr int kCommandRun = 40;
constexpr int kCommandShutDown = 33;

// The 95 setup's own moves, beside the plain move to a step.
enum Move95 : int {
    // The target depends on what was typed, which a fixed `.to` cannot express.
    kNameCheck = 1,  // page 9's Next: 10 with a name, 9.1 without; the clock runs on
    // A plain `.to` names only a step; this move changes the level as well.
    kEndSetup = 2,   // page 14's Next: the post-setup screens, step 0, clock 0
};

// clang-format off
constexpr FixedButton kStepButtons[] = {
    // Setup: the routine check, the licence, then the wizard pages.
    {.level = 4, .step =  0  , .box = kCheckContinue,    .to =  1, .deaf_until = kDeafFrames},
    {.level = 4, .step =  0  , .box = kCheckExit,        .to = 15, .deaf_until = kDeafFrames},
    {.level = 4, .step =  2  , .box = kLicenceYes,       .to =  3},
    {.level = 4, .step =  2  , .box = kLicenceNo,        .to = 15},
    {.level = 4, .step =  3  , .box = kWizardNext,       .to =  4, .deaf_until = kDeafFrames},
    {.level = 4, .step =  3  , .box = kWizardCancel,     .to = 15, .deaf_until = kDeafFrames},
    {.level = 4, .step =  4  , .box = kWizardBack,       .to =  3},
    {.level = 4, .step =  4  , .box = kWizardNext,       .to =  5},
    {.level = 4, .step =  4  , .box = kWizardCancel,     .to = 15},
    {.level = 4, .step =  5  , .box = kWizardCancel,     .to = 15},
    {.level = 4, .step =  6  , .box = kWizardCancel,     .to = 15},
    {.level = 4, .step =  7  , .box = kWizardBack,       .to =  4},
    {.level = 4, .step =  7  , .box = kWizardNext,       .to =  8},
    {.level = 4, .step =  7  , .box = kWizardCancel,     .to = 15},
    {.level = 4, .step =  8  , .box = kWizardBack,       .to =  7},
    {.level = 4, .step =  8  , .box = kWizardNext,       .to =  9},
    {.level = 4, .step =  8  , .box = kWizardCancel,     .to = 15},
    {.level = 4, .step =  9  , .box = kWizardBack,       .to =  8},
    {.level = 4, .step =  9  , .box = kWizardNext,       .move = kNameCheck},
    {.level = 4, .step =  9  , .box = kWizardCancel,     .to = 15},
    {.level = 4, .step =  9.1, .box = kNameMessageOk,    .to =  9},
    {.level = 4, .step = 10  , .box = kWizardBack,       .to =  9},
    {.level = 4, .step = 10  , .box = kWizardNext,       .to = 11},
    {.level = 4, .step = 10  , .box = kWizardCancel,     .to = 15},
    {.level = 4, .step = 11  , .box = kWizardCancel,     .to = 15},
    {.level = 4, .step = 12  , .box = kWizardBack,       .to = 10},
    {.level = 4, .step = 12  , .box = kWizardNext,       .to = 13},
    {.level = 4, .step = 12  , .box = kWizardCancel,     .to = 15},
    {.level = 4, .step = 13  , .box = kWizardBack,       .to = 12},
    {.level = 4, .step = 13  , .box = kWizardNext,       .to = 14},
    {.level = 4, .step = 13  , .box = kWizardCancel,     .to = 15},
    {.level = 4, .step = 14  , .box = kWizardBack,       .to = 13},
    {.level = 4, .step = 14  , .box = kWizardNext,       .move = kEndSetup},
    {.level = 4, .step = 14  , .box = kWizardCancel,     .to = 15},
    // Post-setup.
    {.level = 5, .step =  1  , .box = kFinishedLeft,     .to =  2},
    {.level = 5, .step =  1  , .box = kFinishedRight,    .to =  3},
    {.level = 5, .step =  2  , .box = kFinishedLeft,     .to =  1},
    {.level = 5, .step =  2  , .box = kFinishedRight,    .to =  3},
    {.level = 5, .step =  3  , .box = kRestartOk,        .to =  4},
    {.level = 5, .step =  7  , .box = kTimeZoneClose,    .to =  8},
    {.level = 5, .step =  8  , .box = kSetupDoneOk,      .to = -1},
    // Level 9.
    {.level = 9, .step =  3  , .box = kInsertDiskOk,     .to =  4},
    {.level = 9, .step =  4  , .box = kCopyOk,           .to = 20},
    {.level = 9, .step =  4  , .box = kCopyCancel,       .to =  5},
    {.level = 9, .step =  4  , .box = kCopySkipFile,     .to = 20},
    {.level = 9, .step =  4  , .box = kCopyCloseBox,     .to =  5},
    {.level = 9, .step = 11  , .box = kPrinterCloseBox,  .to = 12},
    {.level = 9, .step = 11  , .box = kPrinterFinish,    .to = 12},
    {.level = 9, .step = 14  , .box = kReadyOk,          .to = 15},
};
// clang-format on

// Where the post-setup's skip button leads.
constexpr double kSkipTo = 9;

// Handed to press_fixed_button for the rows that carry a `.move`.
void own_move(Game& g, const FixedButton& b) {
    if (b.move == kNameCheck) {
        // Only an empty name is turned back: a single space counts as a name and leads to 10. At
        // 9.1 the one button is the message's OK, which returns to 9. The step is written
        // directly, not through go_to_step, so the clock is not restarted.
        g.global._fileloader = g.global._username.empty() ? kEmptyNameStep95 : 10;
    } else if (b.move == kEndSetup) {
        // Level and step change within the same press, so no frame is painted with the new level
        // and the old step. The restart of the clock matters too: the file copy at step 0 takes
        // its progress from it.
        g.global.level = kPostSetupLevel95;
        go_to_step(g, 0);
    }
}

void press_start_rows(Game& g) {
    // The rows exist only while the Start menu is open. Without this test a press at the same
    // place on a setup screen would run a command.
    if (g.global._program != 1) return;
    if (hit_raw(g, kStartRun))
        J95MCBANK(g, kCommandRun);
    else if (hit_raw(g, kStartShutDown))
        J95MCBANK(g, kCommandShutDown);
}

}  // namespace

void J95OLDCLICK(Game& g) {
    if (g.ops != kOps95) return;
    // A hit here does not end the press; the table is tested afterwards as well, but its rows are
    // all for levels 4, 5 and 9.
    press_start_rows(g);

    if (press_fixed_button(g, kStepButtons, own_move)) return;
    const int level = g.global.level;
    const double step = g.global._fileloader;
    // The same range decides in paint_post_setup_screen whether the button is drawn, so change
    // both together. Step -1, the last restart, fails the lower bound; 5 passes and 6 does not.
    if (level == kPostSetupLevel95 && step >= 0 && step < kSkipBelowStep95 && hit_raw(g, kSkip)) go_to_step(g, kSkipTo);
}

}  // namespace rd
