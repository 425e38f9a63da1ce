// 2000's first start and later starts: the network identification wizard's
// moves, the start-up wait box to the desktop, and a start through the boot
// manager's way in.
#include "w2k/start/first_start.h"

#include <gtest/gtest.h>

#include "support/harness.h"
#include "w2k/frame/descriptor.h"
#include "w2k/start/network_wizard.h"
#include "w2k/steps.h"

namespace rd::test {
namespace {

constexpr Rect kWizard = Rect::sized(148, 107, 504, 386);

struct FirstStart2000 : ::testing::Test {
    Harness h;
    Game& g = h.g;

    void SetUp() override {
        ASSERT_TRUE(h.start("2000", StartMode::Install));
        // Jumps over the whole setup: the install start alone would leave the machine in the text
        // mode, while these tests need the wizard open.
        start_network_wizard(g);
        h.frame();
    }
    // Button rectangles count from the wizard's own corner, so the click adds 148 and 107 to the
    // middle of r to get a screen position.
    void press(const Rect& r) { h.click(kWizard.x1 + (r.x1 + r.x2) / 2, kWizard.y1 + (r.y1 + r.y2) / 2); }
};

TEST_F(FirstStart2000, TheWizardMovesOnItsButtonsAndFinishOrCancelEndsIt) {
    // One row is one press: the page it starts on, the button, and the level and step that must
    // follow. A greyed button is a row whose step stays the same.
    struct Move {
        int step;
        Rect button;
        int level, to;
    };
    constexpr int kWizardLevel = kFirstStartLevel2000, kSystem = kSystemLevel2000;
    // clang-format off
    const Move moves[] = {
        {kNetworkWelcomeStep,    kBackButton,   kWizardLevel, kNetworkWelcomeStep},   // greyed
        {kNetworkWelcomeStep,    kNextButton,   kWizardLevel, kNetworkUsersStep},
        {kNetworkUsersStep,      kBackButton,   kWizardLevel, kNetworkWelcomeStep},
        {kNetworkUsersStep,      kNextButton,   kWizardLevel, kNetworkCompletingStep},
        {kNetworkCompletingStep, kBackButton,   kWizardLevel, kNetworkUsersStep},
        {kNetworkCompletingStep, kNextButton,   kSystem,      kStartingStep2000},     // Finish
        {kNetworkWelcomeStep,    kCancelButton, kSystem,      kStartingStep2000},
        {kNetworkUsersStep,      kCancelButton, kSystem,      kStartingStep2000},
    };
    // clang-format on
    for (const Move& m : moves) {
        // Finish and Cancel leave the wizard for the system level, so the row after them would
        // start outside it without this restart.
        start_network_wizard(g);
        g.global._fileloader = m.step;
        // The step was written by hand, so a frame runs on the new page before the click.
        h.frame();
        press(m.button);
        EXPECT_EQ(g.global.level, m.level) << m.step;
        EXPECT_EQ(g.global._fileloader, m.to) << m.step;
        if (m.level == kSystem) {
            // Leaving the wizard must also choose the small box's variant, since the start-up box
            // shares its window with other boxes.
            EXPECT_EQ(g.MULTIP[kSmallBox2000].num(), kStartingBox2000);
        }
    }
}

TEST_F(FirstStart2000, TheUsersPagesOptionsAndFieldsTakeNothing) {
    g.global._fileloader = kNetworkUsersStep;
    // A known name shows whether typing gets through: a field that took the key would make it
    // "annx".
    g.global._username = "ann";
    h.frame();
    // clang-format off
    for (const Rect& r : {Rect::sized(47, 171, 13, 13), Rect::sized(47, 201, 13, 13), Rect::sized(176, 228, 213, 21),
                          Rect::sized(176, 257, 213, 23), Rect::sized(176, 287, 213, 23)}) {
        // clang-format on
        press(r);
        // Typed after the press, so a field that had silently taken the focus would be found out
        // here.
        h.type("x");
        EXPECT_EQ(g.global._fileloader, kNetworkUsersStep);
        EXPECT_EQ(g.global.level, kFirstStartLevel2000);
        EXPECT_EQ(g.global._username, "ann");
    }
}

TEST_F(FirstStart2000, TheWaitBoxShowsItsLastLineAWhileAndGivesWayToTheDesktop) {
    start_wait_box(g);
    // The box must still stand after 255 frames and be gone after 355, so the change may fall on
    // any frame between; the exact one is left open.
    h.frames(255);
    EXPECT_EQ(g.global._fileloader, kStartingStep2000);
    EXPECT_EQ(g.global.level, kSystemLevel2000);
    h.frames(100);
    EXPECT_EQ(g.global._fileloader, kDesktopStep2000);
    // -1 means that no window is active once the desktop is reached.
    EXPECT_EQ(g.JXPWactive, -1);
}

TEST(Boot2000, ALaterStartGoesThroughTheWaitBoxToTheDesktop) {
    // Uses its own harness, because the fixture's SetUp starts an install and opens the wizard,
    // which a later start must not pass through.
    Harness h;
    ASSERT_TRUE(h.start("2000", StartMode::Boot));
    EXPECT_EQ(h.g.global.level, kSystemLevel2000);
    EXPECT_EQ(h.g.global._fileloader, kStartingStep2000);
    EXPECT_EQ(h.g.MULTIP[kSmallBox2000].num(), kStartingBox2000);
    // A little more than the 355 frames within which the wait box gives way in the test above.
    h.frames(360);
    EXPECT_EQ(h.g.global._fileloader, kDesktopStep2000);
}

}  // namespace
}  // namespace rd::test
