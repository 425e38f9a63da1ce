#include "win31/windows/desktop_icons.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/hit_test.h"
#include "core/reset.h"
#include "support/pixels.h"
#include "support/screen_checks.h"

namespace rd {
namespace {

using test::sprite_shows;

TEST(Win31DesktopIcons, SlotsFillTheBottomRowFromTheLeftThenTheRowAbove) {
    const Rect first = desktop_icon_box31(0);
    EXPECT_EQ(desktop_icon_box31(1).x1 - first.x1, 60);
    EXPECT_EQ(desktop_icon_box31(7).y1, first.y1);
    EXPECT_EQ(desktop_icon_box31(8).x1, first.x1);      // one past the row: the row above
    EXPECT_EQ(desktop_icon_box31(8).y1, first.y1 - 68);
    // Thirteen windows at most hold a slot; every icon and its caption stay on the screen.
    for (int slot = 0; slot < 13; ++slot) {
        const Rect b = desktop_icon_box31(slot).moved(0, kRawControlDrop);
        EXPECT_GE(b.x1, 0) << slot;
        EXPECT_LE(b.x2, 480) << slot;
        EXPECT_LE(b.y1 + 33 + 24, 360) << slot;  // a two-line caption
    }
}

TEST(Win31DesktopIcons, AnIconShowsItsWindowsPictureUnderThePointersTip) {
    Game g{1};
    resetvar(g, 0);
    g.cv.resize_screen(480, 360);
    g.cv.clear(255);
    paint_desktop_icon31(g, 7, 0, 0, 0, 0, 9);  // Calculator in slot 9
    const Rect b = desktop_icon_box31(9);
    EXPECT_TRUE(sprite_shows(g, "J31icon1", 16, b.x1, b.y1 + kRawControlDrop));
    EXPECT_EQ(g.J31progname, "Calculator");
    // The caption below it, in black.
    EXPECT_GT(test::count_colour_in(g.cv.screen(), 0, b.x1 - 14, b.y2 + kRawControlDrop + 1, b.x2 + 14, b.y2 + kRawControlDrop + 14), 0);
}

}  // namespace
}  // namespace rd
