// The NT 4.0 shut-down by the pointer: the Start menu's last row opens "Shut
// Down Windows" with its first focus set whenever it opens, its options,
// Yes into the shut-down boxes whichever option is chosen, No, Help and the
// close button, and the last box's Restart or a press beside it to switch
// the machine off.
#include "nt4/desktop/shut_down.h"

#include <gtest/gtest.h>

#include "core/screens/machine_table.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/desktop.h"
#include "nt4/desktop/desktop_nt4.h"

namespace rd::test {
namespace {

constexpr int kBox = kDialogNt4;

// Middles of the controls as drawn, from the dialog's corner (226, 200).
struct Aim {
    int x, y;
};
constexpr Aim kOptions[] = {{226 + 140, 200 + 73}, {226 + 131, 200 + 94}, {226 + 194, 200 + 115}};
constexpr Aim kYes = {226 + 126, 200 + 173};
constexpr Aim kNo = {226 + 210, 200 + 173};
constexpr Aim kHelp = {226 + 294, 200 + 173};
constexpr Aim kClose = {226 + 347 - 21 + 8, 200 + 5 + 7};
constexpr Aim kRestart = {266 + 134, 162 + 85};  // box 11's Restart

struct ShutDownNt4 : DesktopNt4 {
    void click(Aim a) { h.click(a.x, a.y); }
    // The Start button, then the "Shut Down..." row.
    void open_dialog() {
        h.click(28, 587);
        h.click(80, 552);
        h.frame();
    }
};

TEST_F(ShutDownNt4, TheStartMenusRowOpensTheDialogWithTheOptionsFocusedAndYesTheDefault) {
    h.frames(30);  // the step clock is long past 1 when the dialog opens
    open_dialog();
    ASSERT_TRUE(on_shut_down_dialog(g));
    EXPECT_EQ(g.global._program, 0);
    EXPECT_EQ(g.tabIndex, 0);
    EXPECT_EQ(g.tabChoise, 1);
    EXPECT_EQ(g.tabLimit, 3);
    EXPECT_EQ(g.W31PX[kBox], 226);
    EXPECT_EQ(g.W31SY[kBox], 201);
    JNT4WEXT(g, kBox);
    EXPECT_EQ(g.XPWNAME, "Shut Down Windows");
    h.move(700, 100);
    EXPECT_TRUE(shows("J95chkbox1", 1, 226 + 61, 200 + 67));
    EXPECT_TRUE(shows("J95chkbox1", 0, 226 + 61, 200 + 88));
    EXPECT_TRUE(shows("J95chkbox1", 0, 226 + 61, 200 + 109));
    // Opened again after No, it sets its first focus again.
    h.key(Key::Tab);
    click(kNo);
    open_dialog();
    EXPECT_EQ(g.tabIndex, 0);
    EXPECT_EQ(g.tabChoise, 1);
}

TEST_F(ShutDownNt4, EachOptionIsChosenByItsLabelAndYesShutsDownWhicheverIsChosen) {
    for (int option : {2, 1, 0}) {
        Harness fresh;
        boot_nt4_desktop(fresh);
        fresh.click(28, 587);
        fresh.click(80, 552);
        fresh.click(kOptions[option].x, kOptions[option].y);
        EXPECT_EQ(shut_down_option(fresh.g), option);
        fresh.click(kYes.x, kYes.y);
        EXPECT_TRUE(shutting_down_nt4(fresh.g)) << option;
        EXPECT_EQ(fresh.g.global._busy, 2);
        EXPECT_EQ(fresh.g.W31MZ[kBox], 0);
    }
}

TEST_F(ShutDownNt4, NoAndTheCloseButtonCloseItAndHelpOpensNtHelp) {
    for (Aim a : {kNo, kClose}) {
        open_dialog();
        ASSERT_TRUE(on_shut_down_dialog(g));
        click(a);
        EXPECT_EQ(g.W31MZ[kBox], 1);
        EXPECT_EQ(listed(), std::vector<int>{});
        EXPECT_EQ(g.JXPWactive, -1);
        EXPECT_TRUE(desktop_phase_nt4(g));
    }
    open_dialog();
    click(kHelp);
    EXPECT_EQ(g.W31MZ[kBox], 1);
    EXPECT_EQ(listed(), std::vector<int>{6});
}

TEST_F(ShutDownNt4, TheBoxesFollowOneAnotherAndRestartAnswersFromClock350) {
    open_dialog();
    click(kYes);
    h.frame();
    JNT4WEXT(g, kBox);
    EXPECT_EQ(g.XPWNAME, "Logoff in Progress");
    h.frames(100);
    JNT4WEXT(g, kBox);
    EXPECT_EQ(g.XPWNAME, "Shutdown in Progress");
    // A press before the last box does nothing.
    click(kRestart);
    EXPECT_TRUE(shutting_down_nt4(g));
    while (!restart_answers(g)) h.frame();
    h.frame();
    JNT4WEXT(g, kBox);
    EXPECT_EQ(g.XPWNAME, "Shutdown Computer");
    EXPECT_EQ(g.W31PX[kBox], 266);
    EXPECT_EQ(g.W31PY[kBox], 162);
    // Its Restart is focused as it comes, whatever the clock.
    EXPECT_EQ(g.tabIndex, 0);
    EXPECT_EQ(g.tabChoise, 0);
    EXPECT_EQ(g.global._busy, 0);
    click(kRestart);
    EXPECT_EQ(g.global.level, kLevelRestart);
}

TEST_F(ShutDownNt4, AfterTheRestartTheLogonAsksForThePasswordAgain) {
    g.passinput = "typed";  // what the logon left in the field
    open_dialog();
    click(kYes);
    while (!restart_answers(g)) h.frame();
    h.frame();
    click(kRestart);
    ASSERT_EQ(g.global.level, kLevelRestart);
    ASSERT_TRUE(h.start("nt4", StartMode::Boot));  // as the boot manager starts it again
    EXPECT_EQ(g.passinput, "");
    EXPECT_EQ(g.JNT4admin, "Administrator");
}

TEST_F(ShutDownNt4, APressBesideRestartOnTheLastBoxSwitchesTheMachineOff) {
    open_dialog();
    click(kYes);
    while (!restart_answers(g)) h.frame();
    h.frame();
    h.click(600, 450);
    EXPECT_EQ(g.global.level, kLevelPowerOff);
}

}  // namespace
}  // namespace rd::test
