#include "ed95/shell/taskbar_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop95.h"
#include "ed95/shell/desktop.h"
#include "support/pixels.h"

namespace rd::test {
namespace {

// Buttons of windows 2, 5 and 0 (Welcome, without an icon); 0 is active.
struct Taskbar : Desktop95 {
    int width = 0;
    void SetUp() override {
        Desktop95::SetUp();
        open_at(2, 20, 20, 150, 100);
        open_at(5, 200, 20, 150, 100);
        open_at(0, 100, 150, 150, 100);
        width = taskbar_button_width(kTaskbar95, 3);
    }
    int button_x(int slot) const { return kTaskbar95.x + slot * (width + kTaskbar95.gap); }
    // A press with the tip on the middle of a slot's button.
    void click_slot(int slot) { h.click(button_x(slot) + width / 2, kTaskbar95.y + kTaskbar95.height / 2); }
};

TEST_F(Taskbar, ButtonsLookPressedOnlyForTheActiveWindowAndShowTheirIcons) {
    ASSERT_EQ(slots(), (std::vector<int>{2, 5, 0}));
    EXPECT_TRUE(shows("J95window_baricon1", 0, button_x(0) + 3, kTaskbar95.y + 2));
    EXPECT_TRUE(shows("J95window_baricon1", 2, button_x(1) + 3, kTaskbar95.y + 2));
    const Bitmap& s = g.cv.screen();
    // Raised: white outer top edge; pressed: black.
    EXPECT_EQ(colour_at(s, button_x(1) + 10, kTaskbar95.y), 16777215);
    EXPECT_EQ(colour_at(s, button_x(2) + 10, kTaskbar95.y), 0);
}

TEST_F(Taskbar, LeftPressesAreCarriedOutByTheButtonUnderThePointerInTheSameFrame) {
    click_slot(1);                         // an inactive window: restore and activate
    EXPECT_EQ(g.JXPWactive, 5);
    EXPECT_EQ(g.JXPClicktskb, 0);
    click_slot(1);                         // the active one: minimise
    EXPECT_EQ(g.W31MZ[5], 1);
    EXPECT_EQ(g.JXPWactive, 0);            // the newest other window
    click_slot(1);                         // and back
    EXPECT_EQ(g.W31MZ[5], 0);
    EXPECT_EQ(g.JXPWactive, 5);
}

TEST_F(Taskbar, APressBesideTheButtonsIsDiscardedByTheLastOne) {
    h.click(button_x(3) + 20, kTaskbar95.y + 10);
    EXPECT_EQ(g.JXPClicktskb, 0);
    EXPECT_EQ(g.JXPWactive, 0);
    EXPECT_EQ(g.W31MZ[0], 0);
    h.click(button_x(1) - 1, kTaskbar95.y + 10);  // in the gap between two buttons
    EXPECT_EQ(g.JXPClicktskb, 0);
    EXPECT_EQ(g.JXPWactive, 0);
}

TEST_F(Taskbar, RightPressesOpenTheWindowMenuOrTheTaskbarMenu) {
    h.right(button_x(0) + 10, kTaskbar95.y + 10 - 7);
    EXPECT_EQ(g.JXPOPENMENU, 1000);
    EXPECT_EQ(g.JXPMWin, 2);
    EXPECT_EQ(g.JXPMWinX, button_x(0) + 10);
    EXPECT_EQ(g.JXPMWinY, kTaskbar95.y + 10 - 7 - 100);
    EXPECT_EQ(g.JXPWactive, 0);            // a right press activates nothing
    h.right(button_x(0) + 10, kTaskbar95.y + 3);
    EXPECT_EQ(g.JXPOPENMENU, 0);           // the same button again closes it
    h.right(395, kTaskbar95.y + 3);        // past the last button, still in the right-press band
    EXPECT_EQ(g.JXPOPENMENU, 1001);
    EXPECT_EQ(g.JXPMWinY, kTaskbar95.y + 3 - 90);
    EXPECT_EQ(g.JXPClicktskb, 0);
}

TEST_F(Taskbar, TheTooltipShowsTheWholeTitleWhileThePointerRestsOnAButton) {
    const int y = kTaskbar95.y + 3;
    h.move(button_x(0) + 10, y);
    EXPECT_EQ(g.nvdrwttvar, 1);
    EXPECT_EQ(g.nvdrwttxt, "My Computer");
    EXPECT_EQ(g.nvdrwttpy, y - 15);
    h.move(button_x(0) + 30, y);           // it stays where it appeared
    EXPECT_EQ(g.nvdrwttpx, button_x(0) + 10);
    h.move(300, 200);                      // and goes with the pointer
    EXPECT_EQ(g.nvdrwttvar, 0);
    h.move(button_x(1) + 10, y);           // another button moves it
    EXPECT_EQ(g.nvdrwttxt, "Control Panel");
    EXPECT_EQ(g.nvdrwttpx, button_x(1) + 10);
}

// The input overlay's settings button lies in the band under the screen: the
// taskbar with its clock shows the same with it as without it.
TEST_F(Desktop95, TheOverlaysSettingsButtonLeavesTheTaskbarAndClockClear) {
    // Its top, 509 * 0.7 down the view, reaches 4 rows over the taskbar's
    // bottom edge, below the clock's digits.
    constexpr int kButtonTop = 356;
    const auto taskbar_rows = [&] {
        std::vector<int> px;
        for (int y = kTaskbarTop; y < kButtonTop; ++y)
            for (int x = 0; x < 480; ++x) px.push_back(colour_at(g.cv.screen(), x, y));
        return px;
    };
    ASSERT_EQ(g.global.mousepos, 0);
    g.global._vismous = 0;
    h.frame();
    const std::vector<int> without = taskbar_rows();
    g.global._vismous = 1;
    h.frame();
    EXPECT_EQ(taskbar_rows(), without);
    int button = 0;
    for (int y = 360; y < 420; ++y)
        for (int x = 420; x < 480; ++x) button += colour_at(g.cv.screen(), x, y) != 0;
    EXPECT_GT(button, 0);  // drawn below the clock
}

}  // namespace
}  // namespace rd::test
