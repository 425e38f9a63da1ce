// The 95 pop-up menus: where each id lies, what its rows hold, which row a
// pointer position hits (8 px above the drawn row), hovering cascades and the
// resolver that closes every level.
#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "desktop95.h"
#include "ed95/shell/menu_tables.h"
#include "ed95/shell/menus.h"
#include "support/pixels.h"

namespace rd::test {
namespace {

// Pointer well away from every menu.
void park_pointer(Game& g) {
    g.global._posX = 470;
    g.global._posY = 5;
}

struct Placement {
    int id;
    int x, y;
    int width;
    int rows;
    int selector;
    int table;
};

// clang-format off
constexpr Placement kPlacements[] = {
    {.id = 1,    .x = 60,  .y = 80,  .width = 95,  .rows = 9,  .selector = 2,  .table = 0},
    {.id = 2,    .x = 20,  .y = 45,  .width = 100, .rows = 15, .selector = 3,  .table = 0},
    {.id = 3,    .x = 20,  .y = 45,  .width = 120, .rows = 6,  .selector = 4,  .table = 0},
    {.id = 4,    .x = 20,  .y = 45,  .width = 135, .rows = 5,  .selector = 5,  .table = 0},
    {.id = 5,    .x = 20,  .y = 45,  .width = 150, .rows = 3,  .selector = 6,  .table = 0},
    {.id = 6,    .x = 20,  .y = 45,  .width = 100, .rows = 8,  .selector = 1,  .table = 1},
    {.id = 7,    .x = 24,  .y = 44,  .width = 70,  .rows = 7,  .selector = 1,  .table = 11},
    {.id = 8,    .x = 59,  .y = 44,  .width = 90,  .rows = 3,  .selector = 2,  .table = 11},
    {.id = 9,    .x = 20,  .y = 45,  .width = 100, .rows = 6,  .selector = 1,  .table = 0},
    {.id = 999,  .x = 60,  .y = 80,  .width = 105, .rows = 9,  .selector = 3,  .table = 1000},
    {.id = 1000, .x = 60,  .y = 80,  .width = 125, .rows = 7,  .selector = 1,  .table = 1000},
    {.id = 1001, .x = 60,  .y = 80,  .width = 125, .rows = 7,  .selector = 2,  .table = 1000},
    {.id = 1002, .x = 149, .y = 70,  .width = 175, .rows = 9,  .selector = 1,  .table = 1001},
    {.id = 900,  .x = 321, .y = 70,  .width = 125, .rows = 11, .selector = 2,  .table = 1001},
    {.id = 901,  .x = 236, .y = 70,  .width = 88,  .rows = 4,  .selector = 12, .table = 1001},
    {.id = 902,  .x = 217, .y = 95,  .width = 107, .rows = 2,  .selector = 4,  .table = 1001},
    {.id = 903,  .x = 197, .y = 112, .width = 127, .rows = 4,  .selector = 5,  .table = 1001},
    {.id = 904,  .x = 219, .y = 129, .width = 105, .rows = 2,  .selector = 6,  .table = 1001},
    {.id = 905,  .x = 321, .y = 95,  .width = 155, .rows = 4,  .selector = 7,  .table = 1001},
    {.id = 906,  .x = 321, .y = 112, .width = 65,  .rows = 1,  .selector = 8,  .table = 1001},
    {.id = 907,  .x = 149, .y = 109, .width = 65,  .rows = 1,  .selector = 9,  .table = 1001},
    {.id = 908,  .x = 149, .y = 144, .width = 84,  .rows = 3,  .selector = 10, .table = 1001},
    {.id = 909,  .x = 149, .y = 176, .width = 100, .rows = 1,  .selector = 11, .table = 1001},
};
// clang-format on

using Menus = Desktop95;

// Every id lies where the table puts it, and its count is exactly the rows of
// its table, so no frame has empty space at its foot.
TEST_F(Menus, PlacementTableLaysEachMenuOutWithItsRows) {
    g.JXPMWinX = 60;
    g.JXPMWinY = 80;
    g.JXPMWin = 2;
    open_at(32, 20, 10, 443, 325);  // the card game, active: menus 7 and 8 hang from it
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE("menu " + std::to_string(p.id));
        park_pointer(g);
        J95MO(g, p.id);
        EXPECT_EQ(g.mposx, p.x);
        EXPECT_EQ(g.mposy, p.y);
        EXPECT_EQ(g.mweight, p.width);
        EXPECT_EQ(g.mlimit, p.rows);
        EXPECT_EQ(g.mselector, p.selector);
        EXPECT_EQ(g.mwindow, p.table);
        EXPECT_NE(g.JXPMDTXT[p.rows - 1], "");
        EXPECT_EQ(g.JXPMDTXT[p.rows], "");
    }
}

TEST_F(Menus, FrameIsAsHighAsItsRowsAndSeparators) {
    constexpr int kRed = 255;
    park_pointer(g);
    g.JXPMWinX = 60, g.JXPMWinY = 80;
    g.cv.clear(kRed);
    J95MO(g, 1000);  // six rows with text and one separator
    const int height = 4 + 5 + 17 * 6;
    const PixelBox box = box_of_pixels_unlike(g.cv.screen(), kRed);
    EXPECT_EQ(box.x1, 60);
    EXPECT_EQ(box.y1, 80);
    EXPECT_EQ(box.x2, 60 + 125 - 1);
    EXPECT_EQ(box.y2, 80 + height - 1);
}

TEST_F(Menus, UnknownIdDrawsNothingAndItsResolverClosesNothing) {
    park_pointer(g);
    g.cv.clear(255);
    J95MO(g, 42);
    EXPECT_TRUE(box_of_pixels_unlike(g.cv.screen(), 255).empty());
    g.JXPOPENMENU = 42;
    J95MCLK(g, 42, 1);
    EXPECT_EQ(g.JXPOPENMENU, 42);
}

// The card game's menus hang from the active window; with none active they
// have nowhere to hang and draw nothing (nor read a window table at -1).
TEST_F(Menus, CardGameMenuWithoutActiveWindowDrawsNothing) {
    g.JXPWactive = -1;
    g.JXPOPENMENU = 7;
    g.cv.clear(255);
    J95MO(g, 7);
    EXPECT_TRUE(box_of_pixels_unlike(g.cv.screen(), 255).empty());
    J95MCLK(g, 7, 1);
    EXPECT_EQ(g.JXPOPENMENU, 0);
}

TEST_F(Menus, CountBeyondTheRowTableStopsAtItsEnd) {
    park_pointer(g);
    J95MM(g, 500, 0, 0, 100, 1, 1001);
    EXPECT_EQ(g.JXPMDTXT[8], "Windows Explorer");
}

// Menu 1002 at (149, 70): row k is drawn from y 73 + 17k to 90 + 17k and hit
// while the pointer, 8 px lower, lies strictly inside it and strictly between
// x 150 and 324.
struct RowBand {
    int x, y;
    int command;  // run by a press there, 0 none
};

// clang-format off
constexpr RowBand kProgramsRowBands[] = {
    {.x = 200, .y = 117, .command = 21},  // "Internet Explorer": drawn 124..141
    {.x = 200, .y = 132, .command = 21},
    {.x = 200, .y = 116, .command = 0},   // 124 itself: between rows 2 and 3
    {.x = 200, .y = 133, .command = 0},
    {.x = 200, .y = 134, .command = 53},  // "Internet Mail"
    {.x = 150, .y = 120, .command = 0},   // x must lie strictly inside 150..324
    {.x = 151, .y = 120, .command = 21},
    {.x = 323, .y = 120, .command = 21},
    {.x = 324, .y = 120, .command = 0},
};
// clang-format on

TEST_F(Menus, RowsAreHitEightPixelsAboveWhereTheyAreDrawn) {
    for (const RowBand& b : kProgramsRowBands) {
        SCOPED_TRACE("pointer " + std::to_string(b.x) + ", " + std::to_string(b.y));
        for (int w : {24, 35}) J95PROGCLOSER(g, w, 0);
        g.JXPOPENMENU = 1002;
        g.global._program = 1;
        g.global._posX = b.x;
        g.global._posY = b.y;
        J95MCLK(g, 1002, 1);
        const int opened = b.command == 21 ? 24 : b.command == 53 ? 35 : -1;
        EXPECT_EQ(g.JXPWactive == 24, opened == 24);
        EXPECT_EQ(g.JXPWactive == 35, opened == 35);
        EXPECT_EQ(g.JXPOPENMENU, 0);
        EXPECT_EQ(g.global._program, opened >= 0 ? 0 : 1);
    }
}

// Hovering: the pointer resting on a cascade row opens the next level, on a
// plain row of the menu that opened a level it closes that level.
TEST_F(Menus, CascadesOpenWhileThePointerRestsOnTheirRows) {
    g.global._program = 1;
    g.JXPOPENMENU = 1002;
    h.move(200, 73);  // 1002 row 0, "Accessories" (drawn 73..90, hit 8 px up)
    EXPECT_EQ(g.JXPOPENMENU2, 900);
    EXPECT_EQ(g.JXPOPENMENU2P, 1);
    h.move(370, 73);  // 900 row 0, "Games"
    EXPECT_EQ(g.JXPOPENMENU3, 901);
    EXPECT_EQ(g.JXPOPENMENU3P, 2);
    h.move(370, 73 + 2 * 17);  // "Multimedia" replaces it
    EXPECT_EQ(g.JXPOPENMENU3, 903);
    h.move(370, 73 + 4 * 17);  // "Calculator", a plain row of 900
    EXPECT_EQ(g.JXPOPENMENU3, 0);
    EXPECT_EQ(g.JXPOPENMENU2, 900);
    h.move(200, 73 + 17);  // "Online Services" in 1002
    EXPECT_EQ(g.JXPOPENMENU2, 905);
    h.move(200, 73 + 3 * 17);  // "Internet Explorer", a plain row of 1002
    EXPECT_EQ(g.JXPOPENMENU2, 0);
    EXPECT_EQ(g.JXPOPENMENU, 1002);
    EXPECT_EQ(g.global._program, 1);
}

// While a level-3 menu is open the rows of 1002 neither highlight nor react,
// even where the level-3 menu does not cover them.
TEST_F(Menus, SelectorOneMenusAreDeadWhileLevelThreeIsOpen) {
    g.global._program = 1;
    g.JXPOPENMENU = 1002;
    g.JXPOPENMENU2 = 900, g.JXPOPENMENU2P = 1;
    g.JXPOPENMENU3 = 902, g.JXPOPENMENU3P = 2;
    h.move(170, 73 + 17);  // "Online Services", left of menu 902
    EXPECT_EQ(g.JXPOPENMENU2, 900);
    EXPECT_EQ(g.JXPOPENMENU3, 902);
    const Bitmap& s = g.cv.screen();
    EXPECT_NE(colour_at(s, 160, 73 + 17 + 8), 8060928);
}

TEST_F(Menus, HighlightedRowIsFilledWithTheSelectionColour) {
    g.JXPMWin = 2;
    g.JXPMWinX = 60, g.JXPMWinY = 80;
    g.JXPOPENMENU = 1000;
    open_at(2, 250, 20, 200, 150);
    h.move(100, 80 + 3 + 17);  // row 1, "Move": greyed, still highlighted
    const Bitmap& s = g.cv.screen();
    EXPECT_EQ(colour_at(s, 64, 80 + 3 + 17 + 8), 8060928);
    EXPECT_NE(colour_at(s, 64, 80 + 3 + 8), 8060928);
}

// A row with a shortcut closes no deeper level; a plain row of the same menu does.
TEST_F(Menus, ShortcutRowsCloseNoDeeperLevel) {
    open(6);
    g.JXPMWin = 6;
    g.JXPMWinX = 60, g.JXPMWinY = 80;
    g.JXPOPENMENU = 1000;
    g.JXPOPENMENU2 = 900, g.JXPOPENMENU2P = 1;
    h.move(100, 80 + 3 + 5 * 17 + 4);  // "Close", "Alt+F4"
    EXPECT_EQ(g.JXPOPENMENU2, 900);
    h.move(100, 80 + 3 + 3 * 17);  // "Minimize"
    EXPECT_EQ(g.JXPOPENMENU2, 0);
}

// A press on a shallower level while a deeper one is open resolves only the
// deepest: nothing runs, every level closes.
TEST_F(Menus, PressOnShallowerLevelRunsNothing) {
    g.global._program = 1;
    g.JXPOPENMENU = 1002;
    g.JXPOPENMENU2 = 900, g.JXPOPENMENU2P = 1;
    g.JXPOPENMENU3 = 904, g.JXPOPENMENU3P = 2;
    g.global._posX = 170;
    g.global._posY = 73 + 7 * 17;  // "MS-DOS Prompt" in 1002
    J95MCLK(g, g.JXPOPENMENU3, 3);
    EXPECT_EQ(g.JXProgactmax, 0);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    EXPECT_EQ(g.JXPOPENMENU2, 0);
    EXPECT_EQ(g.JXPOPENMENU3, 0);
}

TEST_F(Menus, PressOnCascadeRowClosesTheLevelsButNotTheStartMenu) {
    g.global._program = 1;
    g.JXPOPENMENU = 1002;
    g.global._posX = 200;
    g.global._posY = 73;  // "Accessories"
    J95MCLK(g, 1002, 1);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    EXPECT_EQ(g.JXPOPENMENU2, 0);
    EXPECT_EQ(g.global._program, 1);
}

// The desktop menu at (60, 80): "Properties" lies below three separators, drawn
// from y 180 to 196. The tip on its middle runs its command (Display
// Properties, window 10); the tip on the separator just above it runs nothing.
TEST_F(Menus, APressOnARowBelowSeparatorsRunsThatRow) {
    constexpr int kDisplayProperties = 10;
    for (const int tip_y : {178, 188}) {
        g.JXPOPENMENU = 1;
        g.JXPMWinX = 60, g.JXPMWinY = 80;
        h.frame();
        h.click(100, tip_y);
        EXPECT_EQ(g.JXPOPENMENU, 0);
        EXPECT_EQ(g.JXPWactive == kDisplayProperties, tip_y == 188) << "tip at y " << tip_y;
    }
}

// The window menu is built for the window it acts on, as it is now.
struct WindowMenuCase {
    const char* state;
    int hidden, maximised;
    int restore, minimise, maximise;  // commands, 0 greyed
};

// clang-format off
constexpr WindowMenuCase kWindowMenuCases[] = {
    {.state = "minimised, maximised before", .hidden = 1, .maximised = 1, .restore = 1000, .minimise = 0,    .maximise = 1002},
    {.state = "minimised",                   .hidden = 1, .maximised = 0, .restore = 1000, .minimise = 0,    .maximise = 1002},
    {.state = "shown, maximised",            .hidden = 0, .maximised = 1, .restore = 1004, .minimise = 1001, .maximise = 0},
    {.state = "shown, normal",               .hidden = 0, .maximised = 0, .restore = 0,    .minimise = 1001, .maximise = 1002},
};
// clang-format on

TEST(MenuTables, WindowMenuFollowsTheWindowsState) {
    Game g(1);
    g.JXPMWin = 6;
    for (const WindowMenuCase& c : kWindowMenuCases) {
        SCOPED_TRACE(c.state);
        g.W31MZ[6] = c.hidden;
        g.W31MX[6] = c.maximised;
        J95MD(g, 1000, 1);
        EXPECT_EQ(g.JXPMDGTO[0], c.restore);
        EXPECT_EQ(g.JXPMDACT[0], c.restore != 0 ? 1 : 0);
        EXPECT_EQ(g.JXPMDGTO[3], c.minimise);
        EXPECT_EQ(g.JXPMDACT[3], c.minimise != 0 ? 1 : 0);
        EXPECT_EQ(g.JXPMDGTO[4], c.maximise);
        EXPECT_EQ(g.JXPMDACT[4], c.maximise != 0 ? 1 : 0);
        EXPECT_EQ(g.JXPMDACT[1], 0);
        EXPECT_EQ(g.JXPMDGTO[6], 1003);
        EXPECT_EQ(g.JXPMDSCT[6], "Alt+F4");
    }
}

TEST(MenuTables, WindowMenuForNoWindowReadsNoWindowTable) {
    Game g(1);
    g.JXPMWin = -1;
    J95MD(g, 1000, 1);
    EXPECT_EQ(g.JXPMDTXT[0], "Restore");
    EXPECT_EQ(g.JXPMDACT[0], 0);
}

TEST(MenuTables, RowsOfTheMenuLaidOutBeforeNeverShowAgain) {
    Game g(1);
    J95MD(g, 1001, 2);  // eleven rows
    J95MD(g, 1001, 4);  // two
    EXPECT_EQ(g.JXPMDTXT[1], "Internet Explorer");
    for (int i = 2; i < kMenuRows; ++i) {
        EXPECT_EQ(g.JXPMDTXT[i], "");
        EXPECT_EQ(g.JXPMDACT[i], 1);
        EXPECT_EQ(g.JXPMDGTO[i], 0);
        EXPECT_EQ(g.JXPMDSCT[i], "");
        EXPECT_EQ(g.JXPMDI[i], -1);
    }
    J95MD(g, 7, 7);  // no such pair: every row reset
    EXPECT_EQ(g.JXPMDTXT[0], "");
}

// Greyed rows carry no command, so pressing one runs nothing.
TEST(MenuTables, GreyedRowsCarryNoCommand) {
    Game g(1);
    for (int table : {0, 1, 11, 1000, 1001})
        for (int selector = 1; selector <= 12; ++selector) {
            g.JXPMWin = 2;
            J95MD(g, table, selector);
            for (int i = 0; i < kMenuRows; ++i)
                if (g.JXPMDACT[i] == 0) {
                    EXPECT_EQ(g.JXPMDGTO[i], 0) << table << "/" << selector << " row " << i;
                }
        }
}

}  // namespace
}  // namespace rd::test
