// The 95 opener and closer: the shared engine with the 95 descriptor table and
// the 95 maximised rectangle (the engine itself is tested in core).
#include "ed95/shell/lifecycle.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/game.h"
#include "core/reset.h"
#include "ed95/shell/roles.h"

namespace rd {
namespace {

// The first four entries of a list, free ones included.
std::vector<int> first_four(const WinArray<int>& list) { return {list[0], list[1], list[2], list[3]}; }

struct Lifecycle95 : ::testing::Test {
    Game g{1};
    void SetUp() override {
        g.edition = &kWin95Roles;  // the reset ends with its default geometry
        resetvar(g, 0);
    }
    std::vector<int> rect(int w) const { return {g.W31PX[w], g.W31PY[w], g.W31SX[w], g.W31SY[w], g.W31MX[w]}; }
};

TEST_F(Lifecycle95, OnlyWindowsWithATaskbarButtonTakeASlot) {
    for (int w : {2, 9, 5}) J95PROGOPENER(g, w);  // 9, Run, has no taskbar button
    EXPECT_EQ(first_four(g.PROGACTIVITY), (std::vector<int>{2, 9, 5, -1}));
    EXPECT_EQ(first_four(g.J31pmain), (std::vector<int>{2, 5, -1, -1}));
    J95PROGCLOSER(g, 9, kClose);
    EXPECT_EQ(first_four(g.PROGACTIVITY), (std::vector<int>{2, 5, -1, -1}));
    EXPECT_EQ(first_four(g.J31pmain), (std::vector<int>{2, 5, -1, -1}));
}

TEST_F(Lifecycle95, MaximiseSavesTheRectangleAndUnmaximiseBringsItBack) {
    J95PROGOPENER(g, 2);
    J95PROGCLOSER(g, 2, kMaximise);
    EXPECT_EQ(rect(2), (std::vector<int>{-5, -3, 488, 349, 1}));
    J95PROGCLOSER(g, 2, kUnmaximise);
    EXPECT_EQ(rect(2), (std::vector<int>{33, 34, 240, 201, 0}));
}

TEST_F(Lifecycle95, MaximisingAMaximisedWindowKeepsItsSavedRectangle) {
    J95PROGOPENER(g, 2);
    J95PROGCLOSER(g, 2, kMaximise);
    J95PROGCLOSER(g, 2, kMinimise);
    J95PROGCLOSER(g, 2, kMaximise);  // the window menu offers Maximize to a minimised window
    EXPECT_EQ(g.W31MZ[2], 0);
    EXPECT_EQ(g.JXPWactive, 2);
    J95PROGCLOSER(g, 2, kUnmaximise);
    EXPECT_EQ(rect(2), (std::vector<int>{33, 34, 240, 201, 0}));
}

}  // namespace
}  // namespace rd
