#include "ed95/shell/lifecycle.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/game.h"
#include "core/reset.h"
#include "ed95/shell/roles.h"

namespace rd {
namespace {

std::vector<int> head(const WinArray<int>& list) {
    std::vector<int> out;
    for (int i = 0; i < 21 && list[i] != -1; ++i) out.push_back(list[i]);
    return out;
}

struct Lifecycle95 : ::testing::Test {
    Game g{1};
    void SetUp() override {
        g.edition = &kWin95Roles;  // the reset ends with its default geometry
        resetvar(g, 0);
    }
    void open_all(std::initializer_list<int> ws) {
        for (int w : ws) J95PROGOPENER(g, w);
    }
};

TEST_F(Lifecycle95, OpenerListsShowsAndActivatesAndGivesSlotsOnlyToTaskbarWindows) {
    open_all({2, 9, 5});  // 9, Run, has no taskbar button
    EXPECT_EQ(head(g.PROGACTIVITY), (std::vector<int>{2, 9, 5}));
    EXPECT_EQ(head(g.J31pmain), (std::vector<int>{2, 5}));
    EXPECT_EQ(g.JXProgactmax, 3);
    EXPECT_EQ(g.JXPWactive, 5);
    EXPECT_EQ(g.W31MZ[9], 0);
}

TEST_F(Lifecycle95, ReopeningKeepsTheListOrderAndRestoresAMinimisedWindow) {
    open_all({2, 5});
    J95PROGCLOSER(g, 2, kMinimise);
    J95PROGOPENER(g, 2);
    EXPECT_EQ(head(g.PROGACTIVITY), (std::vector<int>{2, 5}));
    EXPECT_EQ(head(g.J31pmain), (std::vector<int>{2, 5}));
    EXPECT_EQ(g.W31MZ[2], 0);
    EXPECT_EQ(g.JXPWactive, 2);
}

// Which window takes the focus after each mode, from lists [2, 4, 5] (5 newest).
struct NextActiveCase {
    const char* what;
    int w, mode;
    int previous;         // JXPWprevious before
    int minimised;        // a window minimised before, -1 none
    int active_after;
    std::vector<int> listed_after;
};

class NextActive : public Lifecycle95, public ::testing::WithParamInterface<NextActiveCase> {};

TEST_P(NextActive, ClosersChooseTheCandidate) {
    const NextActiveCase& c = GetParam();
    open_all({2, 4, 5});
    if (c.minimised >= 0) g.W31MZ[c.minimised] = 1;
    g.JXPWprevious = c.previous;
    J95PROGCLOSER(g, c.w, c.mode);
    EXPECT_EQ(g.JXPWactive, c.active_after);
    EXPECT_EQ(head(g.PROGACTIVITY), c.listed_after);
    EXPECT_EQ(g.JXPWprevious, -1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Modes, NextActive, ::testing::Values(
    NextActiveCase{"close an older window: the newest",   2, kClose,      -1, -1, 5,  {4, 5}},
    NextActiveCase{"close the newest: the one below",     5, kClose,      -1, -1, 4,  {2, 4}},
    NextActiveCase{"minimised candidate: none",           5, kClose,      -1,  4, -1, {2, 4}},
    NextActiveCase{"previous wins and is used up",        5, kClose,       2, -1, 2,  {2, 4}},
    NextActiveCase{"minimise moves the focus",            4, kMinimise,   -1, -1, 5,  {2, 4, 5}},
    NextActiveCase{"restore activates the window",        2, kRestore,    -1, -1, 2,  {2, 4, 5}},
    NextActiveCase{"previous is used up by a restore",    2, kRestore,     4, -1, 2,  {2, 4, 5}},
    NextActiveCase{"maximise activates the window",       4, kMaximise,   -1, -1, 4,  {2, 4, 5}},
    NextActiveCase{"unmaximise activates the window",     4, kUnmaximise, -1, -1, 4,  {2, 4, 5}}));
// clang-format on

TEST_F(Lifecycle95, ClosingTheOnlyWindowLeavesBothListsEmptyAndNoWindowActive) {
    J95PROGOPENER(g, 2);
    J95PROGCLOSER(g, 2, kClose);
    EXPECT_TRUE(head(g.PROGACTIVITY).empty());
    EXPECT_TRUE(head(g.J31pmain).empty());
    EXPECT_EQ(g.JXProgactmax, 0);
    EXPECT_EQ(g.JXPWactive, -1);
    EXPECT_EQ(g.W31MZ[2], 1);
}

TEST_F(Lifecycle95, ClosingADialogCompactsOnlyTheOpenWindowList) {
    open_all({2, 9, 5});
    J95PROGCLOSER(g, 9, kClose);
    EXPECT_EQ(head(g.PROGACTIVITY), (std::vector<int>{2, 5}));
    EXPECT_EQ(head(g.J31pmain), (std::vector<int>{2, 5}));
}

TEST_F(Lifecycle95, ClosingAWindowThatIsNotOpenOnlyHidesIt) {
    open_all({2, 5});
    g.W31MZ[4] = 0;
    J95PROGCLOSER(g, 4, kClose);
    EXPECT_EQ(g.W31MZ[4], 1);
    EXPECT_EQ(head(g.PROGACTIVITY), (std::vector<int>{2, 5}));
    EXPECT_EQ(g.JXProgactmax, 2);
    EXPECT_EQ(g.JXPWactive, 5);
}

TEST_F(Lifecycle95, MaximiseSavesTheRectangleAndUnmaximiseBringsItBack) {
    J95PROGOPENER(g, 2);
    J95PROGCLOSER(g, 2, kMaximise);
    EXPECT_EQ((std::vector<int>{g.W31PX[2], g.W31PY[2], g.W31SX[2], g.W31SY[2], g.W31MX[2]}),
              (std::vector<int>{-5, -3, 488, 349, 1}));
    J95PROGCLOSER(g, 2, kUnmaximise);
    EXPECT_EQ((std::vector<int>{g.W31PX[2], g.W31PY[2], g.W31SX[2], g.W31SY[2], g.W31MX[2]}),
              (std::vector<int>{33, 34, 240, 201, 0}));
}

TEST_F(Lifecycle95, MaximisingAMaximisedWindowKeepsItsSavedRectangle) {
    J95PROGOPENER(g, 2);
    J95PROGCLOSER(g, 2, kMaximise);
    J95PROGCLOSER(g, 2, kMinimise);
    J95PROGCLOSER(g, 2, kMaximise);  // the window menu offers Maximize to a minimised window
    EXPECT_EQ(g.W31MZ[2], 0);
    EXPECT_EQ(g.JXPWactive, 2);
    J95PROGCLOSER(g, 2, kUnmaximise);
    EXPECT_EQ((std::vector<int>{g.W31PX[2], g.W31PY[2], g.W31SX[2], g.W31SY[2]}),
              (std::vector<int>{33, 34, 240, 201}));
}

TEST_F(Lifecycle95, AWindowClosedMaximisedOpensAgainMaximised) {
    J95PROGOPENER(g, 2);
    J95PROGCLOSER(g, 2, kMaximise);
    J95PROGCLOSER(g, 2, kClose);
    J95PROGOPENER(g, 2);
    EXPECT_EQ(g.W31MX[2], 1);
    EXPECT_EQ(g.W31SX[2], 488);
}

// Twenty open windows fill both lists; the lists never take a 21st, and the
// 21st window is neither shown nor made active without an entry.
TEST_F(Lifecycle95, AWindowTheFullListsCannotTakeStaysClosed) {
    const int windows[] = {2, 4, 5, 6, 7, 11, 12, 13, 14, 15, 16, 17, 18, 19, 23, 25, 26, 29, 30, 32};
    for (int w : windows) J95PROGOPENER(g, w);
    ASSERT_EQ(g.JXProgactmax, 20);
    g.W31MZ[33] = 1;
    g.W31MZ[9] = 1;
    J95PROGOPENER(g, 33);  // a taskbar window
    J95PROGOPENER(g, 9);   // a dialog
    EXPECT_EQ(g.JXProgactmax, 20);
    EXPECT_EQ(g.PROGACTIVITY[20], -1);
    EXPECT_EQ(g.J31pmain[20], -1);
    EXPECT_EQ(g.W31MZ[33], 1);
    EXPECT_EQ(g.W31MZ[9], 1);
    EXPECT_EQ(g.JXPWactive, 32);
    // An open one still comes back.
    J95PROGOPENER(g, 2);
    EXPECT_EQ(g.JXPWactive, 2);
}

}  // namespace
}  // namespace rd
