// 2000's text-mode setup on the shared text screens: the screens it shows in
// its order, its driver and file names, and the restart's countdown.
#include "w2k/setup/text_setup_2000.h"

#include <gtest/gtest.h>

#include "family/classic/text_setup/text_setup.h"
#include "support/harness.h"
#include "w2k/steps.h"

namespace rd::test {
namespace {

struct TextSetup2000 : ::testing::Test {
    Harness h;
    Game& g = h.g;

    void SetUp() override { ASSERT_TRUE(h.start("2000", StartMode::Install)); }
};

TEST_F(TextSetup2000, EnterLeadsThroughTheScreens2000ShowsToTheRestart) {
    EXPECT_EQ(g.multipurposes, kTextLoading);
    h.frames(260);
    ASSERT_EQ(g.multipurposes, kTextWelcome);
    struct Step {
        int screen;
        int to;
    };
    for (const Step s : {Step{kTextWelcome, kTextLicence}, Step{kTextLicence, kTextPartition},
                         Step{kTextPartition, kTextFormatChoice}, Step{kTextFormatChoice, kTextFormatting}}) {
        ASSERT_EQ(g.multipurposes, s.screen);
        h.key(Key::Enter);
        EXPECT_EQ(g.multipurposes, s.to) << s.screen;
    }
    h.frames(151);
    EXPECT_EQ(g.multipurposes, kTextExamining);  // no directory and no question first
    h.frames(121);
    EXPECT_EQ(g.multipurposes, kTextCopying);
    h.frames(5);
    EXPECT_NE(g.loaddriver, "");
    h.frames(100);
    EXPECT_EQ(g.multipurposes, kTextRestart);
    // The countdown restarts the machine by itself after 15 seconds.
    h.frames(450 - g.global._bios_time - 2);
    EXPECT_EQ(g.global._fileloader, kTextModeStep2000);
    h.frames(3);
    EXPECT_EQ(g.global._fileloader, kSetupRestartStep2000);
}

TEST_F(TextSetup2000, TheLoadingScreenShowsTheLaterGenerationsDrivers) {
    h.frame();
    EXPECT_EQ(g.loaddriver, std::string(driver_names(SetupDrivers::LaterGeneration)[0].name));
    EXPECT_NE(g.loaddriver, std::string(driver_names(SetupDrivers::Nt4)[0].name));
}

}  // namespace
}  // namespace rd::test
