#include "ed95/setup/fixed_click.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "ed95/setup/boxes.h"
#include "ed95/setup/timing.h"
#include "ed95/shell/command_bank.h"

namespace rd {

namespace {

using namespace box95;

constexpr int kCommandRun = 40;
constexpr int kCommandShutDown = 33;

enum class Move {
    To,         // to `to`, step clock 0
    NameCheck,  // page 9's Next: 10 with a name, 9.1 without; the clock runs on
    EndSetup,   // page 14's Next: the post-setup screens, step 0, clock 0
};

// One button of one step. A step answers only once its clock is past
// `deaf_until` (-1: at once).
struct StepButton {
    int level;
    double step;
    ScreenBox box;
    Move move = Move::To;
    double to = 0;
    int deaf_until = -1;
};

// clang-format off
constexpr StepButton kStepButtons[] = {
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
    {.level = 4, .step =  9  , .box = kWizardNext,       .move = Move::NameCheck},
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
    {.level = 4, .step = 14  , .box = kWizardNext,       .move = Move::EndSetup},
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

bool hit(const Game& g, const ScreenBox& b) { return hit_raw(g, b.x1, b.y1, b.x2, b.y2); }

void go_to(Game& g, double step) {
    g.global._fileloader = step;
    g.global._bios_time = 0;
}

void carry_out(Game& g, const StepButton& b) {
    switch (b.move) {
        case Move::To: go_to(g, b.to); break;
        case Move::NameCheck: g.global._fileloader = g.global._username.empty() ? kEmptyNameStep95 : 10; break;
        case Move::EndSetup:
            g.global.level = kPostSetupLevel95;
            go_to(g, 0);
            break;
    }
}

void press_start_rows(Game& g) {
    if (g.global._program != 1) return;
    if (hit(g, kStartRun))
        J95MCBANK(g, kCommandRun);
    else if (hit(g, kStartShutDown))
        J95MCBANK(g, kCommandShutDown);
}

}  // namespace

void J95OLDCLICK(Game& g) {
    if (g.ops != kOps95) return;
    press_start_rows(g);

    const int level = g.global.level;
    const double step = g.global._fileloader;
    for (const StepButton& b : kStepButtons) {
        if (b.level != level || b.step != step) continue;
        if (g.global._bios_time <= b.deaf_until || !hit(g, b.box)) continue;
        carry_out(g, b);
        return;
    }
    if (level == kPostSetupLevel95 && step >= 0 && step < kSkipBelowStep95 && hit(g, kSkip)) go_to(g, kSkipTo);
}

}  // namespace rd
