// A left press on the server's windows as the controller hands it on:
// activation of the topmost window under the pointer before the window
// handler, the title strip that picks a window up and drops it, and the bare
// desktop that changes nothing.
#include "server/window_press.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "server/geometry.h"
#include "server/lifecycle.h"

namespace rd {
namespace {

struct ServerPress : ::testing::Test {
    Game g;
    void SetUp() override {
        J19PROGRAMS(g);
        for (int w = 0; w <= 8; ++w) g.W31MZ[w] = 1;
        J19PROGOPENER(g, 2);  // Task Manager, 218, 118, 365 wide
        J19PROGOPENER(g, 6);  // Remote Desktop, 196, 173, 406 x 246, over it
    }
    // A press with the pointer's tip on the drawn point (x, y).
    void press(int x, int y) {
        g.global._posX = x;
        g.global._posY = y - 9;
        server_window_press(g);
    }
};

TEST_F(ServerPress, AnInactiveWindowsCloseCellActivatesAndCloses) {
    press(218 + 365 - 25, 118 + 11);  // Task Manager's close cell, clear of Remote Desktop
    EXPECT_EQ(g.W31MZ[2], 1);
    EXPECT_EQ(g.JXPWactive, -1);
    EXPECT_EQ(g.W31MZ[6], 0);
}

TEST_F(ServerPress, TheTopmostWindowUnderThePointerTakesThePress) {
    struct Case {
        const char* what;
        int x, y;
        int active;
    };
    const Case cases[] = {
        {"where both lie, the active one", 300, 250, 6},
        {"only Task Manager", 230, 130, 2},
        {"the bare desktop", 20, 580, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.JXPWactive = 6;
        press(c.x, c.y);
        EXPECT_EQ(g.JXPWactive, c.active);
        EXPECT_EQ(g.J31MOV, -1);
        EXPECT_EQ(g.W31MZ[2] | g.W31MZ[6], 0);
    }
}

TEST_F(ServerPress, TheTitleStripPicksTheWindowUpAndTheNextPressDropsIt) {
    press(196 + 100, 173 + 11);
    EXPECT_EQ(g.J31MOV, 6);
    press(196 + 100, 173 + 11);
    EXPECT_EQ(g.J31MOV, -1);
    // The strip ends where the minimise cell begins.
    press(196 + 406 - 137, 173 + 11);
    EXPECT_EQ(g.J31MOV, -1);
    EXPECT_EQ(g.W31MZ[6], 1);  // that press minimised it
}

}  // namespace
}  // namespace rd
