// The fixed-screen click handler: every button moves its step, the step clock
// rules, the button row's shared edge, the pages that answer only Cancel, and
// the two Start-menu rows.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "ed95/setup/fixed_click.h"
#include "setup95.h"

namespace rd {
namespace {

using namespace box95;
using test::Setup95;

// One press and its result: from level and step, a press on box must lead to to_level and to_step.
// Steps are doubles because some pages lie between whole numbers, such as the message at 9.1.
struct Move {
    int level;
    double step;
    Rect box;
    int to_level;
    double to_step;
};

// clang-format off
constexpr Move kMoves[] = {
    {.level = 4, .step =  0,   .box = kCheckContinue,   .to_level = 4, .to_step =  1},
    {.level = 4, .step =  0,   .box = kCheckExit,       .to_level = 4, .to_step = 15},
    {.level = 4, .step =  2,   .box = kLicenceYes,      .to_level = 4, .to_step =  3},
    {.level = 4, .step =  2,   .box = kLicenceNo,       .to_level = 4, .to_step = 15},
    {.level = 4, .step =  3,   .box = kWizardNext,      .to_level = 4, .to_step =  4},
    {.level = 4, .step =  4,   .box = kWizardBack,      .to_level = 4, .to_step =  3},
    {.level = 4, .step =  4,   .box = kWizardNext,      .to_level = 4, .to_step =  5},
    {.level = 4, .step =  7,   .box = kWizardBack,      .to_level = 4, .to_step =  4},
    {.level = 4, .step =  8,   .box = kWizardBack,      .to_level = 4, .to_step =  7},
    {.level = 4, .step =  9,   .box = kWizardBack,      .to_level = 4, .to_step =  8},
    {.level = 4, .step =  9.1, .box = kNameMessageOk,   .to_level = 4, .to_step =  9},
    {.level = 4, .step = 10,   .box = kWizardNext,      .to_level = 4, .to_step = 11},
    {.level = 4, .step = 12,   .box = kWizardBack,      .to_level = 4, .to_step = 10},
    {.level = 4, .step = 13,   .box = kWizardNext,      .to_level = 4, .to_step = 14},
    {.level = 4, .step = 14,   .box = kWizardNext,      .to_level = 5, .to_step =  0},
    {.level = 4, .step = 14,   .box = kWizardCancel,    .to_level = 4, .to_step = 15},
    {.level = 5, .step =  1,   .box = kFinishedLeft,    .to_level = 5, .to_step =  2},
    {.level = 5, .step =  2,   .box = kFinishedLeft,    .to_level = 5, .to_step =  1},
    {.level = 5, .step =  2,   .box = kFinishedRight,   .to_level = 5, .to_step =  3},
    {.level = 5, .step =  3,   .box = kRestartOk,       .to_level = 5, .to_step =  4},
    {.level = 5, .step =  7,   .box = kTimeZoneClose,   .to_level = 5, .to_step =  8},
    {.level = 5, .step =  8,   .box = kSetupDoneOk,     .to_level = 5, .to_step = -1},
    {.level = 5, .step =  2.5, .box = kSkip,            .to_level = 5, .to_step =  9},
    {.level = 5, .step =  4,   .box = kSkip,            .to_level = 5, .to_step =  9},
    {.level = 9, .step =  3,   .box = kInsertDiskOk,    .to_level = 9, .to_step =  4},
    {.level = 9, .step =  4,   .box = kCopyOk,          .to_level = 9, .to_step = 20},
    {.level = 9, .step =  4,   .box = kCopyCancel,      .to_level = 9, .to_step =  5},
    {.level = 9, .step =  4,   .box = kCopySkipFile,    .to_level = 9, .to_step = 20},
    {.level = 9, .step =  4,   .box = kCopyCloseBox,    .to_level = 9, .to_step =  5},
    {.level = 9, .step = 11,   .box = kPrinterCloseBox, .to_level = 9, .to_step = 12},
    {.level = 9, .step = 11,   .box = kPrinterFinish,   .to_level = 9, .to_step = 12},
    {.level = 9, .step = 14,   .box = kReadyOk,         .to_level = 9, .to_step = 15},
};
// clang-format on

TEST_F(Setup95, EveryButtonMovesItsStepAndRestartsTheClock) {
    // Next on step 9 has no row here, because it leaves the clock running and would fail the last
    // check; it has its own test below.
    for (const Move& m : kMoves) {
        SCOPED_TRACE("level " + std::to_string(m.level) + " step " + std::to_string(m.step));
        go(m.level, m.step, 110);  // past the deaf frames, short of every timed step's end
        press(m.box);
        // The level is compared as well as the step, since Next on step 14 of level 4 leads to
        // step 0 of level 5.
        EXPECT_EQ(g.global.level, m.to_level);
        EXPECT_EQ(g.global._fileloader, m.to_step);
        // A frame counts the clock before it handles the press, so 0 here means the restart came
        // after the count; a restart before it would leave 1.
        EXPECT_EQ(g.global._bios_time, 0) << "the clock restarts with the move";
    }
}

TEST_F(Setup95, TheOverlaysSettingsButtonLeavesTheSkipButtonFree) {
    // The settings button lies in the band below the screen, clear of Skip in
    // the lower right corner, on its default side.
    go(5, 4, 110);
    // Preconditions of the coordinates below: under other settings the test stops here instead of
    // reporting a missed button.
    ASSERT_EQ(g.global.mousepos, 0);
    ASSERT_EQ(g.global._vismous, 1);
    // Both buttons are clicked at the same x, so the height alone decides which of them answers.
    const int centre_x = (kSkip.x1 + kSkip.x2) / 2;
    h.click(centre_x, 390);  // the button, under Skip in the band
    EXPECT_EQ(g.global.pause, 1);
    EXPECT_EQ(g.global._fileloader, 4);
    // The second click on the same spot ends the pause, so that the click on Skip meets a running
    // setup.
    h.click(centre_x, 390);
    ASSERT_EQ(g.global.pause, 0);
    h.click(centre_x, (kSkip.y1 + kSkip.y2) / 2);  // the tip on Skip's visible centre
    EXPECT_EQ(g.global._fileloader, 9);
    EXPECT_EQ(g.global.pause, 0);
}

TEST_F(Setup95, RoutineCheckAndFirstWizardPageAreDeafForTheirFirstHundredFrames) {
    // The limit is strict: a press handled at clock 100 is still ignored, and one at 101 moves the
    // step. Starting at 99 and 100 puts the two presses on either side of it.
    for (const auto& [step, box, to] : {std::tuple{0.0, kCheckContinue, 1.0}, std::tuple{3.0, kWizardNext, 4.0}}) {
        SCOPED_TRACE(step);
        go(4, step, 99);  // the press's frame counts 100
        press(box);
        EXPECT_EQ(g.global._fileloader, step);
        go(4, step, 100);  // 101
        press(box);
        EXPECT_EQ(g.global._fileloader, to);
    }
}

// Next on this page leads to the message while the name is empty and to step 10 once there is one.
// Neither move restarts the clock, so it goes from 40 to 41 with the press and to 46 after five
// more frames.
TEST_F(Setup95, NextOnTheNamePageKeepsTheStepClockRunning) {
    go(4, kNameStep95, 40);
    press(kWizardNext);  // the clock is 41 when the press is handled
    EXPECT_EQ(g.global._fileloader, kEmptyNameStep95);
    EXPECT_EQ(g.global._bios_time, 41);
    h.frames(5);
    EXPECT_EQ(g.global._bios_time, 46);

    // OK in the message does restart the clock, unlike the Next that brought the message up.
    press(kNameMessageOk);
    EXPECT_EQ(g.global._fileloader, kNameStep95);
    EXPECT_EQ(g.global._bios_time, 0);

    g.global._username = "Android";
    // A start well above zero tells the two outcomes apart: a clock left running reads 71 after
    // the press, a restarted one 0.
    g.global._bios_time = 70;
    press(kWizardNext);
    EXPECT_EQ(g.global._fileloader, 10);
    EXPECT_EQ(g.global._bios_time, 71);
}

TEST_F(Setup95, APressOnTheEdgeBetweenBackAndNextHitsNeither) {
    g.global._username = "Android";
    for (double step : {4.0, 7.0, 8.0, 9.0, 10.0, 12.0, 13.0, 14.0}) {
        SCOPED_TRACE(step);
        go(4, step, 200);
        // The press lands exactly on Next's x1 and at half its height, so nothing but the x can
        // make it miss. A bounds test that took its left edge in would move the step.
        h.press(kWizardNext.x1, (kWizardNext.y1 + kWizardNext.y2) / 2);
        // Needed for step 14, where a hit on Next would change the level too.
        EXPECT_EQ(g.global.level, 4);
        EXPECT_EQ(g.global._fileloader, step);
    }
}

TEST_F(Setup95, ProgressPagesAnswerOnlyCancelAndTheDiskCheckNothing) {
    // Buttons of other pages: a handler that tested a box without looking at the step first would
    // move here.
    const Rect elsewhere[] = {kWizardBack, kWizardNext, kCheckContinue, kLicenceYes, kNameMessageOk};
    for (double step : {1.0, 5.0, 6.0, 11.0}) {
        SCOPED_TRACE(step);
        for (const Rect& b : elsewhere) {
            // Set again before each press, so that the clock starts from 20 every time and the
            // presses don't add up towards the end of a timed step.
            go(4, step, 20);
            press(b);
            EXPECT_EQ(g.global._fileloader, step);
        }
        go(4, step, 20);
        press(kWizardCancel);
        // Step 1 is the disk check, which ignores Cancel too; the other three go to the Exit Setup
        // box.
        EXPECT_EQ(g.global._fileloader, step == 1 ? 1.0 : kExitSetupStep95);
    }
}

TEST_F(Setup95, StartMenuRowsAnswerOnlyWhileTheStartMenuIsOpen) {
    // Step 7 is an ordinary wizard page; the rows are tested there with the menu closed first,
    // then open.
    go(4, 7, 50);
    press(kStartRun);
    EXPECT_EQ(g.JXPWactive, -1) << "the Start menu is closed";

    // The menu is opened by setting its flag directly. The command clears the flag, so it has to
    // be set again before the second row is pressed.
    g.global._program = 1;
    press(kStartRun);
    EXPECT_EQ(g.JXPWactive, 9);
    EXPECT_EQ(g.global._program, 0) << "the command closes the Start menu";

    g.global._program = 1;
    press(kStartShutDown);
    EXPECT_EQ(g.JXPWactive, 22);
    EXPECT_EQ(g.global._program, 0);
}

// The keys typed on step 8 must be dropped, not kept for later: if they were held back, the name
// on step 9 would read TomAndroid instead of Android. Backspace then takes one character off the
// end.
TEST_F(Setup95, TheUserNameIsTypedOnPageNineOnly) {
    go(4, 8, 10);
    h.type("Tom");
    EXPECT_EQ(g.global._username, "");
    go(4, kNameStep95, 10);
    h.type("Android");
    EXPECT_EQ(g.global._username, "Android");
    h.key(Key::Backspace);
    EXPECT_EQ(g.global._username, "Androi");
}

}  // namespace
}  // namespace rd
