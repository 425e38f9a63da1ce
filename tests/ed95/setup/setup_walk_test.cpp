// The whole 95 setup played by presses on its buttons, from the routine check
// to the first desktop, and the ways out of it: Exit Setup, a restart before
// the setup is complete, the skip.
#include <gtest/gtest.h>

#include "core/reset.h"
#include "ed95/setup/fixed_click.h"
#include "ed95/setup/timing.h"
#include "ed95/shell/roles.h"
#include "setup95.h"

namespace rd {
namespace {

using namespace box95;
using test::Setup95;

constexpr int kDeaf = kDeafFrames + 2;

TEST_F(Setup95, TheWholeSetupByPressesEndsAtTheDesktopWithTheSlotWritten) {
    // The routine check, the disk check, the licence.
    h.frames(kDeaf);
    press(kCheckContinue);
    ASSERT_TRUE(reach(4, 2)) << at();
    press(kLicenceYes);
    ASSERT_TRUE(reach(4, 3)) << at();
    h.frames(kDeaf);
    press(kWizardNext);
    ASSERT_TRUE(reach(4, 4)) << at();
    // Directory, its checks, options; Back on page 7 skips the checks.
    press(kWizardNext);
    ASSERT_TRUE(reach(4, 7)) << at();
    press(kWizardBack);
    ASSERT_TRUE(reach(4, 4)) << at();
    press(kWizardNext);
    ASSERT_TRUE(reach(4, 7)) << at();
    press(kWizardNext);
    ASSERT_TRUE(reach(4, 8)) << at();
    press(kWizardNext);
    ASSERT_TRUE(reach(4, 9)) << at();
    // An empty name is refused; a typed one accepted.
    press(kWizardNext);
    ASSERT_TRUE(reach(4, kEmptyNameStep95, 1)) << at();
    press(kNameMessageOk);
    ASSERT_TRUE(reach(4, kNameStep95, 1)) << at();
    h.type("Android");
    press(kWizardNext);
    ASSERT_TRUE(reach(4, 10, 1)) << at();
    EXPECT_EQ(g.global._username, "Android");
    // The analysis; Back on page 12 skips it.
    press(kWizardNext);
    ASSERT_TRUE(reach(4, 12)) << at();
    press(kWizardBack);
    ASSERT_TRUE(reach(4, 10, 1)) << at();
    press(kWizardNext);
    ASSERT_TRUE(reach(4, 12)) << at();
    press(kWizardNext);
    ASSERT_TRUE(reach(4, 13, 1)) << at();
    // Cancel asks; Resume comes back to the same page.
    press(kWizardCancel);
    ASSERT_TRUE(reach(4, kExitSetupStep95, 1)) << at();
    h.frames(3);
    press(kResume);
    ASSERT_TRUE(reach(4, 13, 1)) << at();
    press(kWizardNext);
    ASSERT_TRUE(reach(4, 14, 1)) << at();
    press(kWizardNext);
    ASSERT_TRUE(reach(5, 0, 1)) << at();
    EXPECT_FALSE(installed_on_file()) << "the copy has only begun";

    // Post-setup: the copy, the finished box with its details, the restart.
    ASSERT_TRUE(reach(5, 1)) << at();
    press(kFinishedLeft);
    ASSERT_TRUE(reach(5, 2, 1)) << at();
    press(kFinishedRight);
    ASSERT_TRUE(reach(5, 3, 1)) << at();
    press(kRestartOk);
    ASSERT_TRUE(reach(5, 7)) << at();
    press(kTimeZoneClose);
    ASSERT_TRUE(reach(5, 8, 1)) << at();
    press(kSetupDoneOk);
    ASSERT_TRUE(reach(9, 0)) << at();
    EXPECT_TRUE(installed_on_file());

    // The first start.
    ASSERT_TRUE(reach(9, 3)) << at();
    press(kInsertDiskOk);
    ASSERT_TRUE(reach(9, 4, 1)) << at();
    press(kCopyOk);
    ASSERT_TRUE(reach(9, 11)) << at();
    press(kPrinterFinish);
    ASSERT_TRUE(reach(9, 14)) << at();
    press(kReadyOk);
    ASSERT_TRUE(reach(kDesktopLevel95, kDesktopStep95)) << at();
    EXPECT_EQ(g.JXPWactive, 0) << "the Welcome window greets the first start";
    EXPECT_EQ(g.global._busy, 0);
}

TEST_F(Setup95, ExitSetupRestartsTheMachineWithoutInstalling) {
    go(4, 7, 10);
    press(kWizardCancel);
    ASSERT_TRUE(reach(4, kExitSetupStep95, 1));
    press(kExitSetup);
    EXPECT_EQ(g.global.level, kLevelRestart);
    EXPECT_FALSE(installed_on_file());
}

TEST_F(Setup95, ResumeReturnsToThePageCancelCameFrom) {
    for (double step : {0.0, 2.0, 5.0, 9.0, 11.0}) {
        SCOPED_TRACE(step);
        go(4, step, step == 0 ? 110 : 10);  // past the deaf frames, short of the timed steps' end
        press(step == 0 ? kCheckExit : step == 2 ? kLicenceNo : kWizardCancel);
        ASSERT_TRUE(reach(4, kExitSetupStep95, 1)) << at();
        h.frames(40);
        press(kResume);
        EXPECT_EQ(g.global._fileloader, step);
        EXPECT_EQ(g.global._bios_time, 0);
    }
}

TEST_F(Setup95, ARestartBeforeTheSetupIsCompleteLeavesTheSlotUnwritten) {
    go(5, 6, 0);
    h.frames(10);
    reiniciar(g);
    h.frames(100);
    EXPECT_FALSE(installed_on_file());
}

TEST_F(Setup95, TheSkipButtonLeadsStraightToTheFirstStart) {
    go(5, 0, 0);
    h.frames(10);
    press(kSkip);
    ASSERT_TRUE(reach(9, 0, 2)) << at();
    EXPECT_TRUE(installed_on_file());
}

TEST_F(Setup95, TheControllerMovesTheStepsNoButtonLeaves) {
    for (const TimedStep& t : kTimedSteps) {
        SCOPED_TRACE("level " + std::to_string(t.level) + " step " + std::to_string(t.step));
        go(t.level, t.step, 0);
        h.frames(t.frames - 1);
        EXPECT_EQ(g.global._fileloader, t.step) << "still there one frame early";
        h.frame();
        EXPECT_EQ(g.global.level, t.next_level);
        EXPECT_EQ(g.global._fileloader, t.next_step);
    }
}

}  // namespace
}  // namespace rd
