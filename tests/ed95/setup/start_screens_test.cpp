// An installed 95's start-up screen before the desktop, and the shut-down
// screens after the Shut Down dialog's Yes, ending at the machine's power-off.
#include <gtest/gtest.h>

#include "core/screens/machine_table.h"
#include "ed95/setup/timing.h"
#include "ed95/shell/roles.h"
#include "support/harness.h"
#include "support/start95.h"

namespace rd {
namespace {

struct Start95 : ::testing::Test {
    test::Harness h;
    Game& g = h.g;
    void SetUp() override { ASSERT_TRUE(h.start("95", StartMode::Boot)); }

    void shut_down() {
        g.global._fileloader = kShutDownStep95;  // what the Shut Down dialog's Yes does
        g.global._bios_time = 0;
    }
};

TEST_F(Start95, BootShowsTheStartUpScreenThenTheDesktop) {
    EXPECT_EQ(g.global.level, kDesktopLevel95);
    EXPECT_EQ(g.global._fileloader, kStartupStep95);
    const int frames = step_frames(kDesktopLevel95, kStartupStep95);
    h.frames(frames - 1);
    EXPECT_FALSE(desktop_phase_95(g));
    EXPECT_EQ(g.global._busy, 1);
    h.frame();
    EXPECT_TRUE(desktop_phase_95(g));
    EXPECT_EQ(g.global._busy, 0);
}

TEST_F(Start95, ShutDownWaitsThenSaysItIsSafeAndPowersOffAtAPress) {
    test::wait_out_95_startup(h);
    shut_down();
    h.frames(kShutDownWaitFrames - 2);
    h.press(240, 180);
    EXPECT_EQ(g.global._fileloader, kShutDownStep95) << "no press ends the wait";
    h.frames(2);
    h.press(240, 180);
    EXPECT_EQ(g.global.level, kLevelPowerOff);
}

TEST_F(Start95, TheSafeScreenSwitchesTheMachineOffByItself) {
    test::wait_out_95_startup(h);
    shut_down();
    h.frames(kShutDownWaitFrames + kSafeToTurnOffFrames - 1);
    EXPECT_EQ(g.global.level, kDesktopLevel95);
    h.frame();
    EXPECT_EQ(g.global.level, kLevelPowerOff);
}

}  // namespace
}  // namespace rd
