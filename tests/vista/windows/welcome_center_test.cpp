// The Welcome Center's face through the controller's frame: the registers it
// leaves for the next press, the clipping surface sized anew each frame, the
// link pointer, and every tile, link and arrow drawn where its press lands.
#include "vista/windows/welcome_center.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "support/harness.h"
#include "vista/booted_vista.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/welcome_center_clicks.h"

namespace rd::test {
namespace {

constexpr int kWelcome = kWelcomeCenterVista;
constexpr int kLinkShape = 3;

struct VistaWelcomeFace : BootedVista {
    void SetUp() override {
        BootedVista::SetUp();
        JVIMCBANK(g, 2);
        h.frame();
    }
    uint32_t screen_at(int x, int y) const { return g.cv.screen().at(g.W31PX[kWelcome] + x, g.W31PY[kWelcome] + y); }
    // The pointer's tip on x, y as drawn in the window.
    void tip_on(int x, int y) { h.move(g.W31PX[kWelcome] + x, g.W31PY[kWelcome] + y - 7); }
    void press_on(int x, int y) { h.click(g.W31PX[kWelcome] + x, g.W31PY[kWelcome] + y); }
};

TEST_F(VistaWelcomeFace, EachFrameLeavesTheRegistersOfTheExpansionAndScroll) {
    struct Case {
        int first, second, offset;
        int expansion, shift;
    };
    for (const Case& c : {Case{0, 0, 0, 0, 0}, Case{1, 0, 30, 3, 132}, Case{0, 1, 70, 2, 0}, Case{1, 1, 240, 1, 132}}) {
        g.viwelcbutton[0] = c.first;
        g.viwelcbutton[1] = c.second;
        g.MULTIP2[kWelcome].set(c.offset);
        g.menosY = -1;
        h.frame();
        EXPECT_EQ(g.MULTIP3[kWelcome].inum(), c.expansion) << c.first << c.second;
        EXPECT_EQ(g.nv2, c.shift);
        EXPECT_EQ(g.menosY, c.offset);
    }
}

TEST_F(VistaWelcomeFace, TheSurfaceIsSizedAnewAfterAnotherUserSizedIt) {
    g.cv.surface_resize(g.windowsurface, 20, 10);
    h.frame();
    const Bitmap* area = g.cv.surface_bitmap(g.windowsurface);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->width(), kWelcomeAreaW);
    EXPECT_EQ(area->height(), kWelcomeAreaH);
    g.W31MX[kWelcome] = 1;
    h.frame();
    area = g.cv.surface_bitmap(g.windowsurface);
    EXPECT_EQ(area->width(), kWelcomeAreaMaxW);
    EXPECT_EQ(area->height(), kWelcomeAreaMaxH);
}

TEST_F(VistaWelcomeFace, ThePointerShowsALinkOnlyOverAShownLinkOfTheActiveWindow) {
    tip_on(50, 272);  // "Show all 12 items..."
    EXPECT_EQ(g.global._busy, kLinkShape);
    tip_on(50, 240);
    EXPECT_EQ(g.global._busy, 0);
    g.JXPWactive = -1;
    tip_on(50, 272);
    EXPECT_EQ(g.global._busy, 0) << "an inactive Welcome Center leaves the pointer alone";
    g.JXPWactive = kWelcome;
    g.viwelcbutton[0] = g.viwelcbutton[1] = 1;
    tip_on(50, 272);
    EXPECT_EQ(g.global._busy, 0) << "no link shows any more";
}

// Every tile shown with both groups expanded and scrolled to show it: the
// pointer's tip on its drawn face lights it up, and a press there selects it.
TEST_F(VistaWelcomeFace, EveryTileIsDrawnWhereItsPressSelectsIt) {
    g.viwelcbutton[0] = g.viwelcbutton[1] = 1;
    for (const WelcomeTile& t : kWelcomeTiles) {
        const int shift = t.shifted ? kWelcomeSecondGroupShift : 0;
        const int offset = std::clamp((t.y1 + shift - 200) / 10 * 10, 0, 240);
        g.MULTIP2[kWelcome].set(offset);
        g.MULTIP[kWelcome].set(0.0);
        const int y = t.y1 + shift - offset;
        tip_on(300, 150);
        const uint32_t before = screen_at(t.x1 + 2, y + 1);
        tip_on((t.x1 + t.x2) / 2, y + 19);
        EXPECT_NE(screen_at(t.x1 + 2, y + 1), before) << "tile " << t.tile << " lights up";
        press_on((t.x1 + t.x2) / 2, y + 19);
        EXPECT_EQ(g.MULTIP[kWelcome].inum(), t.tile);
    }
}

TEST_F(VistaWelcomeFace, TheLinksAndArrowsAnswerWhereTheyAreDrawn) {
    press_on(50, 272);  // "Show all 12 items..."
    EXPECT_EQ(g.viwelcbutton[0], 1);
    for (int i = 0; i < 20; ++i) press_on(g.W31SX[kWelcome] - 10, g.W31SY[kWelcome] - 9);
    EXPECT_EQ(g.MULTIP2[kWelcome].inum(), 200);
    press_on(50, 372 + kWelcomeSecondGroupShift - 200 + 8);  // "Show all 7 items..."
    EXPECT_EQ(g.viwelcbutton[1], 1);
    press_on(g.W31SX[kWelcome] - 10, 172);  // the up arrow
    EXPECT_EQ(g.MULTIP2[kWelcome].inum(), 190);
}

}  // namespace
}  // namespace rd::test
