// The user's folder's face: each tile drawn where its press lands at both
// scroll positions, the thumb and the offset left for the next press, the
// item area that keeps its size when maximised, and the one clipping surface
// shared with the Welcome Center in the same frame.
#include "vista/windows/user_folder.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "support/harness.h"
#include "vista/booted_vista.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/descriptor.h"
#include "vista/shell/folder_clicks.h"
#include "vista/shell/lifecycle.h"
#include "vista/shell/welcome_center_clicks.h"
#include "vista/windows/welcome_center.h"

namespace rd::test {
namespace {

constexpr int kUser = kUserFolderVista;
constexpr int kOpenUserFolder = 57, kOpenWelcomeCenter = 2;

struct VistaUserFolderFace : BootedVista {
    void SetUp() override {
        BootedVista::SetUp();
        JVIMCBANK(g, kOpenUserFolder);
        h.frame();
    }
    uint32_t at(int x, int y) const { return g.cv.screen().at(g.W31PX[kUser] + x, g.W31PY[kUser] + y); }
    void tip_on(int x, int y) { h.move(g.W31PX[kUser] + x, g.W31PY[kUser] + y - 7); }
};

// At each position, with the window at the top of the screen and lower
// down, every tile whose row shows: the tip on it lights it up, and a press
// there selects it.
TEST_F(VistaUserFolderFace, EveryShownTileLightsUpAndIsPressedWhereItIsDrawn) {
    for (int window_y : {0, 30})
    for (int position : {0, 1}) {
        g.W31PY[kUser] = window_y;
        for (const FolderItem& it : kFolderItems) {
            if (it.w != kUser) continue;
            g.MULTIP2[kUser].set(position);
            g.MULTIP[kUser].set(0.0);
            const int m = position == 1 ? kUserFolderBottomOffset : 0;
            const int top = it.box.y1 - m, bottom = it.box.y2 - m;
            if (top < kUserFolderAreaY || bottom > kUserFolderAreaY + kUserFolderAreaH) continue;
            tip_on(450, 320);
            const uint32_t before = at(it.box.x1 + 3, top + 3);
            const int cx = it.box.x1 + 80, cy = top + 20;
            tip_on(cx, cy);
            EXPECT_NE(at(it.box.x1 + 3, top + 3), before)
                << "tile " << it.item << " at " << position << " lights up, the window at y " << window_y;
            h.click(g.W31PX[kUser] + cx, g.W31PY[kUser] + cy);
            EXPECT_EQ(g.MULTIP[kUser].inum(), it.item) << "position " << position;
            EXPECT_EQ(g.menosY, m);
        }
    }
}

TEST_F(VistaUserFolderFace, TheArrowsMoveTheThumbAndTheOffsetInOneStep) {
    const int sx = g.W31SX[kUser], sy = g.W31SY[kUser];
    // A pixel of the thumb at the bottom position only (the top one ends at y 261).
    const int bottom_only = sy - 215 + 150;
    const uint32_t track = at(sx - 10, bottom_only);
    const int down_y = sy - 53, up_y = 98;
    h.click(g.W31PX[kUser] + sx - 10, g.W31PY[kUser] + down_y);
    h.frame();
    EXPECT_EQ(g.MULTIP2[kUser].inum(), 1);
    EXPECT_EQ(g.menosY, kUserFolderBottomOffset);
    EXPECT_NE(at(sx - 10, bottom_only), track) << "the thumb at the bottom";
    h.click(g.W31PX[kUser] + sx - 10, g.W31PY[kUser] + down_y);
    EXPECT_EQ(g.MULTIP2[kUser].inum(), 1) << "a second press changes nothing";
    h.click(g.W31PX[kUser] + sx - 10, g.W31PY[kUser] + up_y);
    h.frame();
    EXPECT_EQ(g.MULTIP2[kUser].inum(), 0);
    EXPECT_EQ(g.menosY, 0);
    EXPECT_EQ(at(sx - 10, bottom_only), track) << "the thumb back at the top";
}

TEST_F(VistaUserFolderFace, MaximisedTheAreaKeepsItsSizeWhileTheBarFollowsTheEdges) {
    JVIPROGCLOSER(g, kUser, 3);
    g.MULTIP2[kUser].set(1);
    h.frame();
    const Bitmap* area = g.cv.surface_bitmap(g.windowsurface);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->width(), kUserFolderAreaW);
    EXPECT_EQ(area->height(), kUserFolderAreaH);
    // The thumb at SY - 215, y 134 at the maximised height.
    ASSERT_EQ(g.W31SY[kUser], 349);
    const uint32_t thumb = at(g.W31SX[kUser] - 10, 134 + 150);
    g.MULTIP2[kUser].set(0.0);
    h.frame();
    EXPECT_NE(at(g.W31SX[kUser] - 10, 134 + 150), thumb) << "the top thumb ends at y 261";
}

// The Welcome Center above, drawn first, and the user's folder below it,
// drawn last: each sizes the one surface for itself, and what lies outside
// either area (a selection scrolled out of it) leaves no mark.
TEST_F(VistaUserFolderFace, WithTheWelcomeCenterEachSizesTheSurfaceAndStaysInItsArea) {
    JVIMCBANK(g, kOpenWelcomeCenter);
    JVIMCBANK(g, kOpenUserFolder);
    g.W31PY[kWelcomeCenterVista] = -100;
    g.W31PY[kUser] = 242;
    g.MULTIP2[kUser].set(1);
    h.move(470, 10);
    const Bitmap& s = g.cv.screen();
    const auto rows = [&s](int y1, int y2) {
        std::vector<uint32_t> px;
        for (int y = y1; y < y2; ++y)
            for (int x = 0; x < s.width(); ++x) px.push_back(s.at(x, y));
        return px;
    };

    g.MULTIP[kWelcomeCenterVista].set(3);  // its highlight reaches past x 400, wider than the folder's area
    h.frame();
    const Bitmap* area = g.cv.surface_bitmap(g.windowsurface);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->width(), kUserFolderAreaW) << "the folder, drawn last, sized it last";
    EXPECT_EQ(area->height(), kUserFolderAreaH);
    const int tile3_y = -100 + 184 + 20;
    g.MULTIP[kWelcomeCenterVista].set(0.0);
    h.frame();
    const uint32_t unselected = s.at(440, tile3_y);
    g.MULTIP[kWelcomeCenterVista].set(3);
    h.frame();
    EXPECT_NE(s.at(440, tile3_y), unselected) << "the Welcome Center drew at its own width";

    // Below the Welcome Center's area, and above the folder's scrolled area.
    const int below_welcome = -100 + kWelcomeAreaY + kWelcomeAreaH, welcome_bottom = 242;
    const int folder_strip = 242 + 74, folder_area = 242 + kUserFolderAreaY;
    g.MULTIP[kWelcomeCenterVista].set(11);  // row G: below the area at offset 0
    g.MULTIP[kUser].set(2);                // row 2: the command bar shows its buttons
    h.frame();
    const auto welcome_before = rows(below_welcome, welcome_bottom), folder_before = rows(folder_strip, folder_area);
    g.MULTIP[kWelcomeCenterVista].set(10);  // row G too
    g.MULTIP[kUser].set(1);                 // row 1: above the area at the bottom position
    h.frame();
    EXPECT_EQ(rows(below_welcome, welcome_bottom), welcome_before) << "row G's highlight cut off";
    EXPECT_EQ(rows(folder_strip, folder_area), folder_before) << "Contacts' highlight cut off";
}

}  // namespace
}  // namespace rd::test
