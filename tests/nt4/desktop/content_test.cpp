// The NT 4.0 content chain as the frames drive it: the wizard's page runs once
// a frame, through its window's frame, and a window that is not shown runs
// none of its timers.
#include "nt4/desktop/content.h"

#include <gtest/gtest.h>

#include "nt4/desktop/window_frame.h"
#include "nt4/setup/opening_pages.h"
#include "support/harness.h"

namespace rd::test {

namespace {

// The Insert Disk box comes once the copy step's clock passes 25.
constexpr int kAskFrame = 26;

struct ContentChainNt4 : ::testing::Test {
    Harness h;
    Game& g = h.g;

    void SetUp() override {
        ASSERT_TRUE(h.start("nt4", StartMode::Install));
        g.global._fileloader = 2.5;
        g.global._bios_time = 0;
        g.MULTIP[0].set(static_cast<double>(kCopyPhaseWaiting));
        g.W31PX[0] = 224, g.W31PY[0] = 190, g.W31SX[0] = 352, g.W31SY[0] = 219;
    }
    int phase() const { return static_cast<int>(g.MULTIP[0].num()); }
};

TEST_F(ContentChainNt4, TheWizardPageSeesItsClockGoUpByOneEachFrame) {
    h.frames(1);
    // The focus is set once, on the frame the clock reads 1; a later frame
    // leaves a moved focus where it is.
    EXPECT_EQ(g.tabIndex, 0);
    g.tabIndex = -1;
    h.frames(kAskFrame - 2);
    EXPECT_EQ(g.tabIndex, -1);
    EXPECT_EQ(phase(), kCopyPhaseWaiting);
    h.frames(1);
    EXPECT_EQ(phase(), kCopyPhaseInsert);
}

TEST_F(ContentChainNt4, AWizardThatIsNotShownRunsNoTimers) {
    g.W31MZ[0] = 1;
    h.frames(kAskFrame * 2);
    EXPECT_EQ(phase(), kCopyPhaseWaiting);
}

TEST_F(ContentChainNt4, ABoxDrawnOverThePageLeavesTheWindowAtTheBox) {
    g.MULTIP[0].set(static_cast<double>(kCopyPhaseInsert));
    JNT4WC(g, 0);
    EXPECT_EQ(g.window, 1);
    EXPECT_EQ(g.JXPWactive, 1);
    EXPECT_EQ(g.MULTIP[1].num(), kInsertDiskBox);
}

}  // namespace

}  // namespace rd::test
