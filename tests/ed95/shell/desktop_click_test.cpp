#include "ed95/shell/desktop_click.h"

#include <gtest/gtest.h>

#include "desktop95.h"
#include "ed95/shell/desktop.h"
#include "ed95/shell/desktop_icons.h"

namespace rd::test {
namespace {

// A press with the pointer's tip on the middle of desktop icon i's picture.
void click_icon(Harness& h, int i) {
    const DesktopIcon& icon = kDesktopIcons[static_cast<size_t>(i)];
    h.click((icon.x1 + icon.x2) / 2, desktop_icon_top(i) + 16);
}

TEST_F(Desktop95, BootDoublePressOnMyComputerAndItsCloseBoxOpenAndCloseIt) {
    click_icon(h, 0);
    click_icon(h, 0);
    EXPECT_EQ(listed(), std::vector<int>{2});
    EXPECT_EQ(slots(), std::vector<int>{2});
    EXPECT_EQ(g.JXPWactive, 2);
    h.click(right(2) - 11, top(2) + 12);  // the close box's middle
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(slots().empty());
    EXPECT_EQ(g.JXPWactive, -1);
}

TEST_F(Desktop95, DesktopIconsSelectThenOpenAndEmptyDesktopClearsTheSelection) {
    click_icon(h, 2);
    EXPECT_EQ(g.JXPDESKSEL, 2);
    EXPECT_EQ(g.JXPSELECTED, 1);
    h.move(300, 200);                     // the pointer and the click mark off the picture
    h.frames(30);
    EXPECT_TRUE(shows("J95desktopicon1", 6 + 2, 21, desktop_icon_top(2)));  // drawn selected
    click_icon(h, 1);                     // moves the selection
    EXPECT_EQ(g.JXPDESKSEL, 1);
    h.click(300, 200);                    // empty desktop
    EXPECT_EQ(g.JXPDESKSEL, -1);
    click_icon(h, 1);
    g.MULTIP2[27].set(1.0);
    click_icon(h, 1);                     // the second press runs the icon's command
    EXPECT_EQ(g.JXPDESKSEL, -1);
    EXPECT_EQ(g.JXPWactive, 27);
    EXPECT_TRUE(g.MULTIP2[27].equals(0));  // Inbox opens its wizard with Microsoft Mail unticked
}

TEST_F(Desktop95, TheOnlineNetworkIconGoesOnceRemoved) {
    click_icon(h, 5);
    EXPECT_EQ(g.JXPDESKSEL, 5);
    g.J95msnremoved = 1;
    click_icon(h, 5);
    EXPECT_EQ(g.JXPDESKSEL, -1);
    EXPECT_EQ(g.JXPWactive, -1);
    EXPECT_FALSE(shows("J95desktopicon1", 5, 92, desktop_icon_top(5)));
}

TEST_F(Desktop95, ThePressThatActivatesAWindowDoesNotSelectAnIconUnderIt) {
    open_at(2, 10, 0, 200, 150);
    click_icon(h, 0);
    EXPECT_EQ(g.JXPWactive, 2);
    EXPECT_EQ(g.JXPDESKSEL, -1);
    EXPECT_EQ(g.JXPIGNORE, 1);
}

// Windows 2 and 5 overlap between x 150 and 200; 5 is the newest.
struct Overlap : Desktop95 {
    void SetUp() override {
        Desktop95::SetUp();
        open_at(2, 50, 50, 150, 120);
        open_at(5, 150, 80, 150, 120);
    }
};

TEST_F(Overlap, TheActiveWindowWinsWhereWindowsOverlapElseTheNewest) {
    h.click(100, 100);                    // only 2 lies here
    EXPECT_EQ(g.JXPWactive, 2);
    h.click(175, 120);                    // both: the active one keeps it
    EXPECT_EQ(g.JXPWactive, 2);
    h.click(250, 150);                    // only 5
    EXPECT_EQ(g.JXPWactive, 5);
    h.click(300 + 20, 150);               // neither
    EXPECT_EQ(g.JXPWactive, -1);
    h.click(175, 120);                    // no active window: the newest under the pointer
    EXPECT_EQ(g.JXPWactive, 5);
    EXPECT_EQ(listed(), (std::vector<int>{2, 5}));  // activation never reorders the list
}

TEST_F(Overlap, ClosingHandsTheFocusOnWithoutActivatingByTheSamePress) {
    h.click(100, 100);
    h.click(right(2) - 11, top(2) + 12);
    EXPECT_EQ(g.JXPWactive, 5);
    EXPECT_EQ(g.JXPIGNORE, 0);            // consumed, so 5's own press did not run
    EXPECT_EQ(listed(), std::vector<int>{5});
}

TEST_F(Overlap, MinimiseAndMaximiseBoxes) {
    h.click(right(5) - 42, top(5) + 12);  // minimise
    EXPECT_EQ(g.W31MZ[5], 1);
    EXPECT_EQ(g.JXPWactive, 2);           // the newest was 5 itself: the one below it
    EXPECT_EQ(listed(), (std::vector<int>{2, 5}));
    h.click(100, 100);
    h.click(right(2) - 27, top(2) + 12);  // maximise toggles in place
    EXPECT_EQ(g.W31MX[2], 1);
    EXPECT_EQ(g.W31PX[2], -5);
    EXPECT_EQ(g.JXPWactive, 2);
    h.click(right(2) - 27, top(2) + 12);
    EXPECT_EQ(g.W31MX[2], 0);
    EXPECT_EQ((std::vector<int>{g.W31PX[2], g.W31PY[2], g.W31SX[2], g.W31SY[2]}),
              (std::vector<int>{50, 50, 150, 120}));
}

TEST_F(Overlap, DragIsClickToPickUpAndClickToDrop) {
    h.click(100, 100);                    // activate: never picks up
    h.click(120, top(2) + 10);            // the title strip of the active window
    EXPECT_EQ(g.J31MOV, 2);
    h.move(140, top(2) + 10 - 7 + 30);    // released, the window follows the pointer
    h.frame();
    EXPECT_EQ(g.W31PX[2], 70);
    EXPECT_EQ(g.W31PY[2], 80);
    h.click(140, 120);                    // a press anywhere in it drops it
    EXPECT_EQ(g.J31MOV, -1);
    EXPECT_EQ(g.pdright, 0);
    h.move(10, 10);
    EXPECT_EQ(g.W31PX[2], 70);
}

TEST_F(Overlap, AMaximisedWindowIsNeverPickedUp) {
    h.click(100, 100);
    h.click(right(2) - 27, top(2) + 12);
    h.click(200, top(2) + 10);
    EXPECT_EQ(g.J31MOV, -1);
}

TEST_F(Overlap, TheTitleBarIconTogglesTheWindowMenu) {
    h.click(g.W31PX[5] + 12, top(5) + 12);
    EXPECT_EQ(g.JXPOPENMENU, 1000);
    EXPECT_EQ(g.JXPMWin, 5);
    EXPECT_EQ(g.JXPMWinX, g.W31PX[5] + 5);
    EXPECT_EQ(g.JXPMWinY, top(5) + 22);
    EXPECT_EQ(g.tick, 0);                 // the press's own menu pass used it up
    EXPECT_EQ(g.JXPIGNORE, 1);            // and the window still saw the press
    h.click(g.W31PX[5] + 12, top(5) + 12);
    EXPECT_EQ(g.JXPOPENMENU, 0);
}

TEST_F(Overlap, APressThatOpensNoMenuClosesTheOpenOnes) {
    g.JXPOPENMENU = 1;
    g.JXPOPENMENU2 = 900;
    h.click(300 + 20, 150);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    EXPECT_EQ(g.JXPOPENMENU2, 0);
}

TEST_F(Desktop95, ThePressAfterAMarkedOneIsOnlyUnmarked) {
    g.tick = 1;
    click_icon(h, 0);
    EXPECT_EQ(g.tick, 0);
    EXPECT_EQ(g.JXPDESKSEL, -1);
}

TEST_F(Desktop95, TheShutDownWindowHoldsEveryOtherPress) {
    open_at(2, 50, 50, 150, 120);
    open(22);
    h.click(100, 100);                    // on My Computer: nothing happens
    EXPECT_EQ(g.JXPWactive, 22);
    EXPECT_EQ(g.JXPIGNORE, 0);
    click_icon(h, 4);                     // nor on the desktop
    EXPECT_EQ(g.JXPDESKSEL, -1);
    h.click(right(22) - 11, top(22) + 12);  // its own close box still answers
    EXPECT_EQ(g.JXPWactive, 2);
}

TEST_F(Desktop95, ABandPressWithNoTaskbarButtonIsADesktopPress) {
    click_icon(h, 0);
    h.press(200, 345);
    EXPECT_EQ(g.JXPDESKSEL, -1);
    EXPECT_EQ(g.JXPClicktskb, 0);
}

}  // namespace
}  // namespace rd::test
