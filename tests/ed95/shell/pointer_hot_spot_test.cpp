// The pointer's tip is where a press lands: aiming the drawn tip at the
// visible middle of each kind of 95 control hits that control.
#include <gtest/gtest.h>

#include "core/pointer.h"
#include "desktop95.h"
#include "family/classic/widgets.h"
#include "ed95/shell/desktop.h"
#include "ed95/shell/desktop_icons.h"

namespace rd::test {
namespace {

struct HotSpot95 : Desktop95 {
    void SetUp() override {
        Desktop95::SetUp();
        open_at(2, 120, 60, 240, 160);
    }
    // The middle of a 16 x 14 caption button drawn at from_right.
    void click_caption(int from_right) { h.click(right(2) - from_right + 8, top(2) + kCaptionButtonTop + 7); }
};

TEST_F(HotSpot95, TheDrawnTipIsWhereThePressIs) {
    h.move(200, 150);
    EXPECT_EQ(pointer_tip_x(g), 200);
    EXPECT_EQ(pointer_tip_y(g), 150 + kPointerTipDrop);
}

TEST_F(HotSpot95, CaptionButtons) {
    click_caption(kMaximiseFromRight);
    EXPECT_EQ(g.W31MX[2], 1);
    click_caption(kMaximiseFromRight);
    EXPECT_EQ(g.W31MX[2], 0);
    click_caption(kMinimiseFromRight);
    EXPECT_EQ(g.W31MZ[2], 1);
    J95PROGOPENER(g, 2);
    click_caption(kCloseFromRight);
    EXPECT_TRUE(listed().empty());
}

TEST_F(HotSpot95, TitleStrip) {
    h.click((g.W31PX[2] + 20 + right(2) - 51) / 2, top(2) + 3 + 8);
    EXPECT_EQ(g.J31MOV, 2);
}

TEST_F(HotSpot95, TaskbarButton) {
    const int width = taskbar_button_width(kTaskbar95, 1);
    h.click(kTaskbar95.x + width / 2, kTaskbar95.y + kTaskbar95.height / 2);
    EXPECT_EQ(g.W31MZ[2], 1);  // the active window's button minimises it
}

TEST_F(HotSpot95, EveryDesktopIcon) {
    J95PROGCLOSER(g, 2, kClose);
    for (int i = 0; i < static_cast<int>(kDesktopIcons.size()); ++i) {
        const DesktopIcon& icon = kDesktopIcons[static_cast<size_t>(i)];
        // The picture's middle and its label's middle both select it.
        h.click((icon.x1 + icon.x2) / 2, desktop_icon_top(i) + 16);
        EXPECT_EQ(g.JXPDESKSEL, i) << "picture of icon " << i;
        h.click(300, 200);
        h.click((icon.x1 + icon.x2) / 2, desktop_icon_top(i) + 32 + 5);
        EXPECT_EQ(g.JXPDESKSEL, i) << "label of icon " << i;
        h.click(300, 200);
    }
}

}  // namespace
}  // namespace rd::test
