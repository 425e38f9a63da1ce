// The 95 Start menu as the player uses it: the Start button, the rows that
// open their submenus beside them, the highlight, and the presses it takes.
#include <gtest/gtest.h>

#include <string>

#include "desktop95.h"
#include "ed95/shell/start_menu.h"
#include "support/pixels.h"

namespace rd::test {
namespace {

constexpr int kNavy = 8388608;

struct StartMenu : Desktop95 {
    // A press with the pointer's tip on the Start button.
    void press_start() { h.click(28, 349); }
};

TEST_F(StartMenu, StartButtonOpensAndClosesIt) {
    press_start();
    EXPECT_EQ(g.global._program, 1);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    press_start();
    EXPECT_EQ(g.global._program, 0);
}

// Each row with a submenu opens it at level 1 while the pointer rests on it,
// in the raw pointer coordinates the Start rows are tested in.
struct RowHover {
    const char* row;
    int y;
    int submenu;
};

// clang-format off
constexpr RowHover kRowHovers[] = {
    {.row = "Programs",  .y = 80,  .submenu = 1002},
    {.row = "Documents", .y = 110, .submenu = 907},
    {.row = "Settings",  .y = 150, .submenu = 908},
    {.row = "Find",      .y = 180, .submenu = 909},
    {.row = "Help",      .y = 210, .submenu = 0},
    {.row = "Run...",    .y = 240, .submenu = 0},
    {.row = "Shut Down", .y = 315, .submenu = 0},
};
// clang-format on

TEST_F(StartMenu, RowsOpenTheirSubmenusBesideThem) {
    press_start();
    for (const RowHover& r : kRowHovers) {
        SCOPED_TRACE(r.row);
        g.JXPOPENMENU = 1002;
        g.JXPOPENMENU2 = 900;
        h.move(100, r.y);
        EXPECT_EQ(g.JXPOPENMENU, r.submenu);
        EXPECT_EQ(g.JXPOPENMENU2, 0);
        // The row under the pointer is lit in navy from the banner to the edge.
        EXPECT_EQ(colour_at(g.cv.screen(), 140, r.y + 2), kNavy);
        EXPECT_NE(colour_at(g.cv.screen(), 140, r.y - 40), kNavy);
    }
}

// The pointer travels from a row into its submenu: the submenu stays open and
// its row stays lit.
TEST_F(StartMenu, SubmenuStaysOpenWhileThePointerMovesIntoIt) {
    press_start();
    h.move(100, 150);  // Settings
    h.move(200, 150);  // into menu 908, "Control Panel"
    EXPECT_EQ(g.JXPOPENMENU, 908);
    EXPECT_EQ(colour_at(g.cv.screen(), 140, 152), kNavy);
}

TEST_F(StartMenu, CascadesOpenFromTheProgramsSubmenu) {
    press_start();
    h.move(100, 80);   // Programs
    h.move(200, 73);   // Accessories
    h.move(370, 73);   // Games
    EXPECT_EQ(g.JXPOPENMENU, 1002);
    EXPECT_EQ(g.JXPOPENMENU2, 900);
    EXPECT_EQ(g.JXPOPENMENU3, 901);
    h.press(300, 73 + 3 * 17);  // Solitaire
    EXPECT_EQ(g.JXPWactive, 32);
    EXPECT_EQ(g.global._program, 0);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    EXPECT_EQ(g.JXPOPENMENU3, 0);
}

// Pressing a cascade row closes the levels; the Start menu stays.
TEST_F(StartMenu, PressOnACascadeRowKeepsTheStartMenu) {
    press_start();
    h.move(100, 80);
    h.press(200, 73);  // Accessories
    EXPECT_EQ(g.global._program, 1);
    EXPECT_EQ(g.JXPOPENMENU2, 0);
}

// The rows that open the windows of the Settings, Find and Multimedia menus.
struct SubmenuRow {
    int start_y;  // the Start row rested on
    int x, y;     // the row pressed
    int window;
};

// clang-format off
constexpr SubmenuRow kSubmenuRows[] = {
    {.start_y = 150, .x = 200, .y = 147 + 2 * 17, .window = 62},  // Settings: Taskbar...
    {.start_y = 150, .x = 200, .y = 147,          .window = 5},   // Settings: Control Panel
    {.start_y = 180, .x = 200, .y = 179,          .window = 61},  // Find: Files or Folders...
};
// clang-format on

TEST_F(StartMenu, SubmenuRowsOpenTheirWindows) {
    for (const SubmenuRow& r : kSubmenuRows) {
        SCOPED_TRACE("window " + std::to_string(r.window));
        press_start();
        h.move(100, r.start_y);
        h.move(r.x, r.y);
        h.press(r.x, r.y);
        EXPECT_EQ(g.JXPWactive, r.window);
        EXPECT_EQ(g.global._program, 0);
        J95PROGCLOSER(g, r.window, 0);
    }
}

// A press on the Start menu or on an open submenu is theirs: the window under
// it is neither activated nor handed the press.
TEST_F(StartMenu, PressesOnTheMenusDoNotReachTheWindowsBelow) {
    open_at(2, 20, 40, 420, 280);  // My Computer under the whole menu
    press_start();
    g.JXPWactive = -1;
    h.press(100, 210);  // Help: nothing to run
    EXPECT_EQ(g.JXPWactive, -1);
    EXPECT_EQ(g.global._program, 1);
    h.move(100, 80);
    h.press(250, 73 + 8 * 17);  // Windows Explorer in 1002, over My Computer
    EXPECT_EQ(g.JXPWactive, 23);
    EXPECT_EQ(g.global._program, 0);
}

// A press anywhere else closes the Start menu and goes on to the desktop.
TEST_F(StartMenu, PressElsewhereClosesItAndActsThere) {
    open_at(2, 250, 40, 200, 150);
    press_start();
    EXPECT_EQ(g.global._program, 1);
    g.JXPWactive = -1;
    h.click(350, 120);
    EXPECT_EQ(g.global._program, 0);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    EXPECT_EQ(g.JXPWactive, 2);
}

// The Run row, answered in raw coordinates by the fixed-screen handler, shows
// from y 232 to 263 (its band 225..257 under the tip): the tip on its middle
// opens Run, the tip just outside its edges does not.
TEST_F(StartMenu, TheTipOnTheRunRowOpensRunAndJustOutsideItDoesNot) {
    constexpr int kRun = 9;
    const int outside[][2] = {{88, 231}, {88, 264}, {25, 248}, {150, 248}};
    for (const auto& p : outside) {
        press_start();
        h.click(p[0], p[1]);
        EXPECT_NE(g.JXPWactive, kRun) << "tip at " << p[0] << "," << p[1];
        g.global._program = 0;
    }
    press_start();
    h.move(88, 241);
    EXPECT_EQ(colour_at(g.cv.screen(), 140, 232), kNavy);
    EXPECT_EQ(colour_at(g.cv.screen(), 140, 263), kNavy);
    h.click(88, 248);
    EXPECT_EQ(g.JXPWactive, kRun);
}

TEST_F(StartMenu, BannerAndRowsAreDrawn) {
    press_start();
    h.move(300, 20);
    const Bitmap& s = g.cv.screen();
    EXPECT_EQ(colour_at(s, 10, 100), 8421504);  // the banner's grey
    // The rows lie 7 px below their raw bands (Programs 65, Shut Down 300).
    EXPECT_TRUE(shows("J95startmenuicons1", 0, 28, 76));   // Programs
    EXPECT_TRUE(shows("J95startmenuicons1", 7, 28, 311));  // Shut Down
    EXPECT_TRUE(shows("JXPMMI1", 0, 138, 82));             // Programs' arrow
}

}  // namespace
}  // namespace rd::test
