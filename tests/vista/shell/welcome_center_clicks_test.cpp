// The Welcome Center's presses: the scroll arrows and their limits, the
// details link, the tiles in their band with select-then-act, tile 21 below
// tile 10, and the expanders.
#include "vista/shell/welcome_center_clicks.h"

#include "vista/shell/vista_desktop.h"

namespace rd::test {
namespace {

constexpr int kWelcome = kWelcomeCenterVista, kSystem = 2;
constexpr int kOpenWelcome = 2;

struct VistaWelcomeCenter : VistaDesktop {
    void SetUp() override {
        VistaDesktop::SetUp();
        open(kOpenWelcome);
    }
    int offset() const { return g.MULTIP2[kWelcome].inum(); }
    int selected() const { return g.MULTIP[kWelcome].inum(); }
};

TEST_F(VistaWelcomeCenter, TheDownArrowStopsAtTheLimitOfTheExpansion) {
    struct Case {
        int expansion, limit;
    };
    for (const Case& c : {Case{0, 70}, Case{3, 200}, Case{2, 110}, Case{1, 240}}) {
        g.MULTIP2[kWelcome].set(0.0);
        g.MULTIP3[kWelcome].set(c.expansion);
        for (int i = 0; i < 30; ++i) press_in(kWelcome, 470, 330);
        EXPECT_EQ(offset(), c.limit) << c.expansion;
    }
    press_in(kWelcome, 470, 170);
    EXPECT_EQ(offset(), 230);
    g.MULTIP2[kWelcome].set(0.0);
    press_in(kWelcome, 470, 170);
    EXPECT_EQ(offset(), 0) << "the up arrow at the top";
}

TEST_F(VistaWelcomeCenter, TheDetailsLinkFollowsTheSelection) {
    press_in(kWelcome, 420, 90);  // "Show more details" with nothing selected
    EXPECT_EQ(g.JXPWactive, kSystem);
    g.JXPWactive = kWelcome;  // the Welcome Center stays active under the pointer
    g.MULTIP[kWelcome].set(13);  // "Personalize Windows": dead
    press_in(kWelcome, 400, 156);
    EXPECT_EQ(g.errorblue, 1);
    EXPECT_EQ(selected(), 13);
    g.MULTIP[kWelcome].set(20);  // "Open Control Panel"
    press_in(kWelcome, 400, 156);
    EXPECT_EQ(g.JXPWactive, 36);
}

TEST_F(VistaWelcomeCenter, ATileIsSelectedFirstAndActsOnTheNextPress) {
    press_in(kWelcome, 80, 200);
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(g.JXPWactive, kWelcome);
    press_in(kWelcome, 80, 200);
    EXPECT_EQ(g.JXPWactive, kSystem);
    EXPECT_EQ(selected(), 1);
    g.JXPWactive = kWelcome;
    press_in(kWelcome, 380, 240);  // tile 6
    EXPECT_EQ(selected(), 6);
    press_in(kWelcome, 80, 290);  // where tile 13 would be, collapsed
    EXPECT_EQ(selected(), 6);
}

TEST_F(VistaWelcomeCenter, TilesAnswerOnlyInTheirBand) {
    g.MULTIP2[kWelcome].set(30);  // tile 1 now drawn at 155..193
    press_in(kWelcome, 80, 160);
    EXPECT_EQ(selected(), 0);
    press_in(kWelcome, 80, 170);
    EXPECT_EQ(selected(), 1);
    g.viwelcbutton[0] = 1;
    g.MULTIP2[kWelcome].set(0.0);
    press_in(kWelcome, 80, 340);  // tile 16 drawn at 317..355, below the band
    EXPECT_EQ(selected(), 1);
    press_in(kWelcome, 80, 330);
    EXPECT_EQ(selected(), 16);
}

TEST_F(VistaWelcomeCenter, TileTwentyOneAnswersOnlyBelowTileTen) {
    g.viwelcbutton[0] = g.viwelcbutton[1] = 1;
    g.MULTIP2[kWelcome].set(240);  // tile 10 drawn at 230..265, tile 21 at 274..312
    press_in(kWelcome, 80, 262);
    EXPECT_EQ(selected(), 10);
    press_in(kWelcome, 80, 262);
    EXPECT_EQ(g.JXPWactive, 54) << "tile 10's command, and tile 10 stays selected";
    EXPECT_EQ(selected(), 10);
    g.JXPWactive = kWelcome;
    press_in(kWelcome, 80, 290);
    EXPECT_EQ(selected(), 21);
}

TEST_F(VistaWelcomeCenter, TheExpandersMoveWithTheScrollAndTheSecondGroup) {
    press_in(kWelcome, 50, 272);
    EXPECT_EQ(g.viwelcbutton[0], 1);
    g.MULTIP2[kWelcome].set(200);
    press_in(kWelcome, 50, 372 + 132 - 200 + 7);
    EXPECT_EQ(g.viwelcbutton[1], 1);
    EXPECT_EQ(selected(), 0);
}

TEST_F(VistaWelcomeCenter, ASecondPressOnADeadTileIsCounted) {
    g.viwelcbutton[0] = 1;
    press_in(kWelcome, 80, 290);  // tile 13
    EXPECT_EQ(g.errorblue, 0);
    press_in(kWelcome, 80, 290);
    EXPECT_EQ(g.errorblue, 1);
    EXPECT_EQ(selected(), 13);
}

}  // namespace
}  // namespace rd::test
