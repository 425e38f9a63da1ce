// The XP menus on the desktop: where each id lies, the rows' hit bands, the
// press resolved level by level, and the cascades opening as the pointer
// rests on their rows.
#include "xp/shell/menus.h"

#include "core/menu_layout.h"
#include "xp/look/look_xp.h"
#include "xp/shell/command_bank.h"
#include "xp/shell/desktop_click.h"
#include "xp/shell/desktop_xp.h"
#include "xp/shell/menu_click.h"

namespace rd::test {
namespace {

using MenusXp = DesktopXp;

TEST_F(MenusXp, EachMenuLiesWhereItsPlacementPutsIt) {
    struct Case {
        int id;
        Rect box;  // left, top, right, bottom
        int rows;
    };
    // clang-format off
    const Case cases[] = {
        {1002, {109, 163, 284, 341}, 14},
        {900,  {284, 152, 459, 352}, 15},
        {901,  {284, 211, 459, 359}, 11},
        {902,  {284, 235, 344, 253}, 1},
        {903,  {172, 152, 284, 222}, 5},
        {904,  {132, 166, 284, 236}, 5},
        {905,  {166, 179, 284, 223}, 3},
        {906,  {121, 192, 284, 314}, 9},
        {907,  {228, 119, 288, 137}, 1},
        {3,    {20,  45,  140, 106}, 5},
        {5,    {20,  45,  170, 80},  3},
        {1001, {50,  100, 200, 221}, 11},   // opened with its corner at 50, 100
        {1000, {50,  100, 200, 187}, 7},
    };
    // clang-format on
    for (const Case& c : cases) {
        g.JXPMWinX = 50, g.JXPMWinY = 100;
        JXPMO(g, c.id);
        EXPECT_EQ(g.mposx, c.box.x1) << c.id;
        EXPECT_EQ(g.mposy, c.box.y1) << c.id;
        EXPECT_EQ(g.mposx + g.mweight, c.box.x2) << c.id;
        EXPECT_EQ(g.mlimit, c.rows) << c.id;
        const MenuLayout lay = lay_out_menu(g, *xp_menu_set(c.id).style, g.mlimit, g.mposx, g.mposy, g.mweight);
        EXPECT_EQ(g.mposy + lay.height, c.box.y2) << c.id;
    }
}

TEST_F(MenusXp, TheCardGameMenusHangFromTheActiveWindow) {
    open(11);
    const int px = g.W31PX[11], py = g.W31PY[11];
    JXPMO(g, 7);
    EXPECT_EQ(g.mposx, px + 6);
    EXPECT_EQ(g.mposy, py + 37);
    JXPMO(g, 8);
    EXPECT_EQ(g.mposx, px + 40);
}

// The rows of the taskbar menu at 50, 100: "Toolbars" from offset 3,
// separator, "Cascade Windows" from 20. A row answers strictly between
// y + r - 8 and y + r + 5 (raw) and x + 1 and x + width.
TEST_F(MenusXp, ARowAnswersInsideItsBandOnly) {
    struct Case {
        int x, y;
        bool hits_show_desktop;
    };
    // "Show Desktop" is row 5 at offset 3 + 13 + 4 + 13 * 3 = 59.
    // clang-format off
    const Case cases[] = {
        {100, 100 + 59 - 7, true},
        {100, 100 + 59 + 4, true},
        {100, 100 + 59 - 8, false},   // on the band's top edge
        {100, 100 + 59 + 5, false},   // the boundary with the row below
        {51,  100 + 59,     false},
        {52,  100 + 59,     true},
        {199, 100 + 59,     true},
        {200, 100 + 59,     false},
    };
    // clang-format on
    for (const Case& c : cases) {
        g.JXPMWinX = 50, g.JXPMWinY = 100;
        g.JXPOPENMENU = 1001;
        g.global._posX = c.x, g.global._posY = c.y;
        JXPMO(g, 1001);
        const MenuLayout lay = lay_out_menu(g, *xp_menu_set(1001).style, g.mlimit, g.mposx, g.mposy, g.mweight);
        bool hit = false;
        for (int k = 0; k < lay.boxes; ++k)
            if (lay.box[k].row == 5 && row_hit_band(*xp_menu_set(1001).style, lay.box[k].drawn).holds_strictly(c.x, c.y)) hit = true;
        EXPECT_EQ(hit, c.hits_show_desktop) << c.x << "," << c.y;
    }
}

TEST_F(MenusXp, APressRunsTheRowUnderItAndClosesTheMenu) {
    open(11);
    const int px = g.W31PX[11], py = g.W31PY[11];
    g.JXPOPENMENU = 7;
    // "Exit" is row 6: offset 3 + 13 + 4 + 13 * 3 + 4 = 63.
    h.click(px + 30, py + 37 + 63 + 4);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    EXPECT_EQ(g.W31MZ[11], 1);
}

TEST_F(MenusXp, APressBesideAMenuClosesItWithoutACommand) {
    g.JXPMWinX = 50, g.JXPMWinY = 100;
    g.JXPOPENMENU = 999;
    h.press(300, 50);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    EXPECT_EQ(g.JXProgactmax, 0);
}

TEST_F(MenusXp, AGreyedRowLightsButRunsNothing) {
    g.JXPMWinX = 50, g.JXPMWinY = 100;
    g.JXPOPENMENU = 1001;
    // "Cascade Windows", row 2 at offset 20.
    h.move(100, 100 + 20);
    EXPECT_EQ(colour(60, 100 + 20 + 1), look_xp::kMenuBlue);
    h.press(100, 100 + 20);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    EXPECT_EQ(g.JXProgactmax, 0);
}

TEST_F(MenusXp, TheWindowMenuActsOnItsWindow) {
    open(12);
    g.JXPMWin = 12, g.JXPMWinX = 50, g.JXPMWinY = 100;
    g.JXPOPENMENU = 1000;
    // "Minimize", row 3 at offset 42.
    h.press(100, 100 + 42);
    EXPECT_EQ(g.W31MZ[12], 1);
    EXPECT_EQ(g.JXPOPENMENU, 0);
}

// The programs menu's rows: "Windows Update" at y 192, "Accessories" at 209.
struct Cascades : DesktopXp {
    void SetUp() override {
        DesktopXp::SetUp();
        g.global._program = 1;
        g.JXPOPENMENU = kProgramsMenuXp;
    }
};

TEST_F(Cascades, RestingOnACascadeRowOpensItAndAPlainRowClosesIt) {
    h.move(150, 209);
    EXPECT_EQ(g.JXPOPENMENU2, 900);
    EXPECT_EQ(g.JXPOPENMENU2P, 1);
    h.move(150, 209 + 13);
    EXPECT_EQ(g.JXPOPENMENU2, 901);
    h.move(150, 192);
    EXPECT_EQ(g.JXPOPENMENU2, 0);
    EXPECT_EQ(g.JXPOPENMENU, kProgramsMenuXp);
    EXPECT_EQ(g.global._program, 1);
}

TEST_F(Cascades, LevelThreeOpensFromAccessoriesAndLeavesTheProgramsMenuDead) {
    h.move(150, 209);
    // "Accessibility", Accessories' first row at y 155.
    h.move(350, 155);
    EXPECT_EQ(g.JXPOPENMENU3, 903);
    EXPECT_EQ(g.JXPOPENMENU3P, 2);
    h.move(150, 200);  // over the programs menu, under Accessibility
    EXPECT_EQ(g.JXPOPENMENU2, 900);
    EXPECT_EQ(g.JXPOPENMENU3, 903);
    // "Address Book", row 4 of Accessories at 155 + 52.
    h.move(350, 155 + 52);
    EXPECT_EQ(g.JXPOPENMENU3, 0);
    EXPECT_EQ(g.JXPOPENMENU2, 900);
}

TEST_F(Cascades, TheCascadesKeepEveryMenuOpenWhenAskedAgain) {
    for (int n = 900; n <= 906; ++n) {
        g.global._program = 1;
        g.JXPOPENMENU = kProgramsMenuXp;
        JXPMCBANK(g, n);
        JXPMCBANK(g, n);
        EXPECT_EQ(g.global._program, 1) << n;
        EXPECT_EQ(g.JXPOPENMENU, kProgramsMenuXp) << n;
        EXPECT_EQ(n <= 902 ? g.JXPOPENMENU2 : g.JXPOPENMENU3, n) << n;
    }
}

TEST_F(Cascades, AProgramRowOpensItsWindowAndClosesEverything) {
    h.move(150, 209);
    h.move(350, 155);  // Accessibility opens, then
    // "Calculator", Accessories' row 5 at 155 + 65.
    h.move(350, 155 + 65);
    h.press(350, 155 + 65);
    EXPECT_EQ(g.JXPWactive, 9);
    EXPECT_EQ(g.global._program, 0);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    EXPECT_EQ(g.JXPOPENMENU2, 0);
    EXPECT_EQ(g.JXPOPENMENU3, 0);
}

TEST_F(Cascades, ALevelThreeRowOverTheProgramsMenuRunsOnlyItsOwnCommand) {
    h.move(150, 209);
    // "Communications" opens 904 at 132..284 from y 166; its "Network
    // Connections" row lies at 169 + 13, over the programs menu.
    h.move(350, 168);
    ASSERT_EQ(g.JXPOPENMENU3, 904);
    h.move(200, 182);
    h.press(200, 182);
    EXPECT_EQ(g.JXPWactive, 28);
    EXPECT_EQ(g.global._program, 0);
}

TEST_F(Cascades, APressOnACascadeRowClosesTheLevelsAndKeepsTheStartMenu) {
    h.press(150, 209);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    EXPECT_EQ(g.JXPOPENMENU2, 0);
    EXPECT_EQ(g.global._program, 1);
}

TEST_F(Cascades, TheEmptyListRunsNothing) {
    h.move(150, 209 + 26);  // Startup
    ASSERT_EQ(g.JXPOPENMENU2, 902);
    h.move(300, 238);
    EXPECT_EQ(g.JXPOPENMENU2, 902);
    h.press(300, 238);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    EXPECT_EQ(g.JXPOPENMENU2, 0);
    EXPECT_EQ(g.JXProgactmax, 0);
}

// A row's picture stands left of its label and leaves the column before the
// label clear, so no label's first letter runs into its picture.
TEST_F(Cascades, EveryRowsPictureEndsBeforeItsLabel) {
    h.frame();
    constexpr int x = 109, y = 163, width = 175;
    const int before_label = x + 22 - 1, plain = x + width - 3;
    for (int r : {3, 16, 29, 46, 59, 72, 85, 98, 111, 124, 137, 150, 163})
        for (int k = 0; k <= 12; ++k)
            EXPECT_EQ(colour(before_label, y + r + k), colour(plain, y + r + k)) << "row at " << y + r;
}

TEST_F(Cascades, TheSeparatorFadesFromGreyToWhite) {
    h.frame();
    // Below "Windows Update": the row offset 42 from the top at 163.
    const int y = 163 + 42;
    EXPECT_EQ(colour(109 + 175 / 2, y), look_xp::kGreyText);
    const int end = colour(109 + 8, y) & 0xff, grey = look_xp::kGreyText & 0xff;
    EXPECT_GT(end, grey + (0xff - grey) * 3 / 4);
    EXPECT_EQ(colour(109 + 4, y), look_xp::kWhite);
}

}  // namespace
}  // namespace rd::test
