// The started 2000 desktop: icons selected by a press, the Start menu, the
// Shut Down Windows dialog with its two choices, and the shut-down's end.
#include "w2k/desktop/desktop.h"

#include <gtest/gtest.h>

#include "core/screens/machine_table.h"
#include "support/harness.h"
#include "w2k/frame/descriptor.h"
#include "w2k/steps.h"

namespace rd::test {
namespace {

// Drawn places on the 800 x 600 screen.
constexpr int kStartX = 25, kStartY = 587;
constexpr int kShutDownRowX = 80, kShutDownRowY = 551;
constexpr int kComboX = 300, kComboY = 314;
constexpr int kOkX = 398, kOkY = 395;
constexpr int kCancelX = 479, kCancelY = 395;

struct Desktop2000 : ::testing::Test {
    Harness h;
    Game& g = h.g;

    void SetUp() override {
        ASSERT_TRUE(h.start("2000", StartMode::Boot));
        h.frames(360);
        ASSERT_EQ(g.global._fileloader, kDesktopStep2000);
    }
    void open_shut_down() {
        h.click(kStartX, kStartY);
        h.click(kShutDownRowX, kShutDownRowY);
        ASSERT_EQ(g.global._fileloader, kShutDownDialogStep2000);
    }
};

TEST_F(Desktop2000, APressSelectsAnIconAndOneBesideThemClearsIt) {
    h.click(38, 100);  // My Computer
    EXPECT_EQ(g.JXPDESKSEL, 1);
    h.click(400, 300);
    EXPECT_EQ(g.JXPDESKSEL, -1);
    h.right(38, 100);
    EXPECT_EQ(g.JXPDESKSEL, -1);  // right presses do nothing
    EXPECT_EQ(g.global._program, 0);
}

TEST_F(Desktop2000, TheStartMenuOpensOnStartAndOnlyShutDownAnswersInIt) {
    h.click(kStartX, kStartY);
    EXPECT_EQ(g.global._program, 1);
    h.click(80, 360);  // Programs: nothing to open, the menu stays
    EXPECT_EQ(g.global._program, 1);
    EXPECT_EQ(g.global._fileloader, kDesktopStep2000);
    h.click(500, 200);  // beside it: it closes
    EXPECT_EQ(g.global._program, 0);
    open_shut_down();
    EXPECT_EQ(g.global._program, 0);
    h.click(kCancelX, kCancelY);
    EXPECT_EQ(g.global._fileloader, kDesktopStep2000);
}

TEST_F(Desktop2000, ShutDownSwitchesOffAndRestartRestartsAfterTheWaitBox) {
    struct Case {
        int choice;
        int end_level;
    };
    for (const Case c : {Case{0, kLevelPowerOff}, Case{1, kLevelRestart}}) {
        Harness run;
        ASSERT_TRUE(run.start("2000", StartMode::Boot));
        run.frames(360);
        run.click(kStartX, kStartY);
        run.click(kShutDownRowX, kShutDownRowY);
        // The list opens on the box and the row pressed is chosen.
        run.click(kComboX, kComboY);
        EXPECT_EQ(run.g.multipurposes3, 1);
        run.click(kComboX, kComboY + 20 + 15 * c.choice);
        EXPECT_EQ(run.g.multipurposes2, c.choice);
        run.click(kOkX, kOkY);
        EXPECT_EQ(run.g.global._fileloader, kShuttingDownStep2000);
        EXPECT_EQ(run.g.MULTIP[kSmallBox2000].num(), kShuttingDownBox2000);
        run.frames(260);
        EXPECT_EQ(run.g.global.level, c.end_level) << c.choice;
    }
}

}  // namespace
}  // namespace rd::test
