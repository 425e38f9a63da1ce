// The Vista desktop's presses through the controller's frame, as a player
// makes them: the Start menu and its rows, the navigation pane and the
// command bar carried out in the next frame, the taskbar's buttons, the
// window menu from the title-bar icon, and typing with no field.
#include <gtest/gtest.h>

#include "core/game.h"
#include "support/harness.h"
#include "vista/booted_vista.h"

namespace rd::test {
namespace {

struct VistaDesktopFrame : BootedVista {
    void start_row(int x, int y) {
        h.press(24, 345);
        h.press(x, y);
        h.frame();
    }
};

TEST_F(VistaDesktopFrame, TheStartMenuOpensItsWindowsAndCloses) {
    h.press(24, 345);
    EXPECT_EQ(g.global._program, 1);
    h.press(24, 345);
    EXPECT_EQ(g.global._program, 0);
    start_row(200, 190);  // "Computer"
    EXPECT_EQ(g.JXPWactive, 0);
    EXPECT_EQ(g.global._program, 0);
}

TEST_F(VistaDesktopFrame, ThePaneAndTheBarActInTheNextFrame) {
    start_row(200, 190);
    h.press(50, 238);  // the pane's "Control Panel", drawn 238..252
    h.frame();
    EXPECT_EQ(g.JXPWactive, 36);
    h.press(24, 345);
    h.press(200, 190);  // "Computer" again: shown and active
    h.frame();
    EXPECT_EQ(g.JXPWactive, 0);
    h.press(180, 53);  // "System Properties" on the command bar
    h.frame();
    EXPECT_EQ(g.JXPWactive, 2);
}

TEST_F(VistaDesktopFrame, TaskbarButtonsMinimiseAndRestore) {
    start_row(200, 190);
    h.press(100, 345);
    h.frame();
    EXPECT_EQ(g.W31MZ[0], 1);
    h.press(100, 345);
    h.frame();
    EXPECT_EQ(g.W31MZ[0], 0);
    EXPECT_EQ(g.JXPWactive, 0);
}

TEST_F(VistaDesktopFrame, TheWindowMenuFromTheTitleIconMaximisesAndRestores) {
    start_row(200, 190);
    h.press(12, 5);
    EXPECT_EQ(g.JXPOPENMENU, 1000);
    h.press(50, 94);  // "Maximize"
    EXPECT_EQ(g.W31MX[0], 1);
    h.press(12, 2);
    h.press(50, 23);  // "Restore"
    EXPECT_EQ(g.W31MX[0], 0);
}

TEST_F(VistaDesktopFrame, TypingWithNoFieldChangesNothing) {
    start_row(200, 190);
    const std::string name = g.global._username;
    h.type("hello");
    EXPECT_EQ(g.global._username, name);
    EXPECT_EQ(g.MULTIP[6].str(), "");
}

}  // namespace
}  // namespace rd::test
