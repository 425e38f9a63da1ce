// The Vista command bank: which window each number opens, the dialog
// variants at their own rectangles, the cascades that leave every menu open,
// and the numbers that only close the menus or do nothing.
#include "vista/shell/command_bank.h"

#include "vista/shell/descriptor.h"
#include "vista/shell/lifecycle.h"
#include "vista/shell/vista_reset.h"

namespace rd::test {
namespace {

using VistaCommandBank = VistaReset;
using List = std::vector<int>;

// Gives all four menu fields a value other than 0, so that a menu left open shows up in menus().
void open_every_menu(Game& g) {
    g.JXPOPENMENU = 1;
    g.JXPOPENMENU2 = 905;
    g.JXPOPENMENU3 = 903;
    g.global._program = 1;
}

List menus(const Game& g) { return {g.JXPOPENMENU, g.JXPOPENMENU2, g.JXPOPENMENU3, g.global._program}; }

TEST_F(VistaCommandBank, EachWindowCommandOpensItsWindowAndClosesTheMenus) {
    struct Case { int n, w; };
    // clang-format off
    const Case cases[] = {
        {1, 0},   {2, 1},   {3, 6},   {4, 7},   {5, 5},   {6, 8},
        {8, 10},  {9, 11},  {29, 31}, {30, 32},
        {31, 34}, {32, 36}, {33, 33}, {34, 35},
        {35, 37}, {43, 45}, {44, 47}, {45, 48}, {50, 53},
        {51, 2},  {52, 46}, {53, 54}, {57, 58},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A fresh state for each case; otherwise listed() would still hold the window of the one
        // before.
        SetUp();
        open_every_menu(g);
        JVIMCBANK(g, c.n);
        EXPECT_EQ(listed(), (List{c.w})) << c.n;
        EXPECT_EQ(g.JXPWactive, c.w) << c.n;
        EXPECT_EQ(menus(g), (List{0, 0, 0, 0})) << c.n;
        // Called for the window under test before XPTOBAR is read. Where that is 1 the window must
        // have its taskbar slot, and otherwise no slot at all.
        JVIEXT(g, c.w);
        EXPECT_EQ(slots(), g.XPTOBAR == 1 ? List{c.w} : List{}) << c.n;
    }
}

TEST_F(VistaCommandBank, NumbersWithoutARowOnlyCloseTheMenus) {
    // Some of these sit right beside numbers that do something: 104 follows the variants 100 to
    // 103, and 899 and 907 enclose the cascades.
    for (int n : {7, 58, 99, 104, 899, 907, 1000, 1004}) {
        SetUp();
        open_every_menu(g);
        JVIMCBANK(g, n);
        EXPECT_TRUE(listed().empty()) << n;
        EXPECT_EQ(menus(g), (List{0, 0, 0, 0})) << n;
    }
}

TEST_F(VistaCommandBank, ZeroAndBelowDoNothing) {
    for (int n : {0, -1, -900}) {
        // No reset is needed between rounds, since nothing may open and the menus are set again
        // here.
        open_every_menu(g);
        JVIMCBANK(g, n);
        EXPECT_TRUE(listed().empty()) << n;
        EXPECT_EQ(menus(g), (List{1, 905, 903, 1})) << n;
    }
}

TEST_F(VistaCommandBank, CascadesOpenTheirLevelAndLeaveEveryMenuOpen) {
    // The after list is in the order of menus(). 900, 905 and 906 go into the second menu field
    // with selector 1; 901, 903 and 904 go into the third with selector 2.
    struct Case { int n; List after; int selector2, selector3; };
    // clang-format off
    const Case cases[] = {
        {900, {1, 900, 0, 1}, 1, 0},
        {905, {1, 905, 0, 1}, 1, 0},
        {906, {1, 906, 0, 1}, 1, 0},
        {901, {1, 0, 901, 1}, 0, 2},
        {903, {1, 0, 903, 1}, 0, 2},
        {904, {1, 0, 904, 1}, 0, 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        SetUp();
        g.JXPOPENMENU = 1;
        g.global._program = 1;
        JVIMCBANK(g, c.n);
        // The second call must change nothing; a cascade that toggled would shut again under a
        // resting pointer.
        JVIMCBANK(g, c.n);  // asked again on every frame the pointer rests on the row
        EXPECT_EQ(menus(g), c.after) << c.n;
        EXPECT_EQ(g.JXPOPENMENU2P, c.selector2) << c.n;
        EXPECT_EQ(g.JXPOPENMENU3P, c.selector3) << c.n;
        EXPECT_TRUE(listed().empty()) << c.n;
    }
}

TEST_F(VistaCommandBank, DialogVariantsShowAtTheirOwnRectangleAfterAMove) {
    struct Case { int n, variant; List box; const char* title; };
    // clang-format off
    const Case cases[] = {
        {100, 2, {88,  122, 305, 116}, "Insert disk"},
        {101, 3, {88,  122, 305, 116}, "Insert disk"},
        {102, 6, {105, 75,  270, 210}, "Select Difficulty"},
        {103, 5, {79,  96,  298, 140}, "The game is running in software rendering mode"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Opens the shared window first, so that each case meets a host already in use. It then
        // has to take the variant's own rectangle, not the 3 and 400 the player left.
        JVIMCBANK(g, 102);
        g.W31PX[kDialogHostVista] = 3;  // the player moved and resized it
        g.W31SX[kDialogHostVista] = 400;
        JVIMCBANK(g, c.n);
        EXPECT_EQ(rect(kDialogHostVista), c.box) << c.n;
        EXPECT_TRUE(g.MULTIP[kDialogHostVista].equals(c.variant)) << c.n;
        EXPECT_EQ(g.XPWNAME, c.title) << c.n;
        // The host stays listed once through all the cases, which run without a reset in between.
        EXPECT_EQ(listed(), (List{kDialogHostVista})) << c.n;
        EXPECT_TRUE(slots().empty()) << c.n;
    }
}

TEST_F(VistaCommandBank, AReopenedWindowKeepsOneSlotAndOneEntry) {
    JVIMCBANK(g, 9);   // Documents
    JVIMCBANK(g, 1);   // Computer
    JVIPROGCLOSER(g, 11, kMinimise);
    JVIMCBANK(g, 9);
    // The window keeps its first place, 11 before 0, although it was the last to be opened and is
    // the active one.
    EXPECT_EQ(listed(), (List{11, 0}));
    EXPECT_EQ(slots(), (List{11, 0}));
    EXPECT_EQ(g.W31MZ[11], 0);
    EXPECT_EQ(g.JXPWactive, 11);
}

TEST_F(VistaCommandBank, PurblePlaceComesBackOnItsMainScreen) {
    JVIMCBANK(g, 44);
    g.MULTIP[kPurblePlaceVista].set(3);  // one of its games
    JVIMCBANK(g, 44);
    // Opening it again while it is still listed takes it from game 3 back to screen 0 and adds no
    // second entry.
    EXPECT_TRUE(g.MULTIP[kPurblePlaceVista].equals(0));
    EXPECT_EQ(listed(), (List{kPurblePlaceVista}));
}

}  // namespace
}  // namespace rd::test
