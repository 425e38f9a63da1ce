#include "core/window_lifecycle.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/game.h"

namespace rd {
namespace {

std::vector<int> head(const WinArray<int>& list) {
    std::vector<int> out;
    for (int i = 0; i < 21 && list[i] != -1; ++i) out.push_back(list[i]);
    return out;
}

// The descriptor of the test edition: windows 9 and 14 are dialogs without a
// taskbar button, every other window has one.
void describe(Game& g, int w) { g.XPTOBAR = (w == 9 || w == 14) ? 0 : 1; }

// A closer that opens window 14 whenever it hides window 7, as an edition
// whose error box brings its Run box back does.
void reopen_on_hide(Game& g, int w, int) {
    if (w == 7) open_window(g, WindowLifecycle{.describe = describe, .maximised = {}}, 14);
}

constexpr Rect kMaximised = Rect::sized(-4, -4, 808, 576);

// clang-format off
constexpr WindowLifecycle kPlain   = {.describe = describe, .maximised = kMaximised};
constexpr WindowLifecycle kKeeping = {.describe = describe, .maximised = kMaximised, .remaximise_keeps_saved = true};
constexpr WindowLifecycle kHooked  = {.describe = describe, .maximised = kMaximised, .on_hide = reopen_on_hide};
// clang-format on

struct WindowLifecycleTest : ::testing::Test {
    Game g{1};
    void open_all(std::initializer_list<int> ws) {
        for (int w : ws) open_window(g, kPlain, w);
    }
    void place(int w, int x, int y, int sx, int sy) {
        g.W31PX[w] = x, g.W31PY[w] = y, g.W31SX[w] = sx, g.W31SY[w] = sy;
    }
    std::vector<int> rect(int w) const { return {g.W31PX[w], g.W31PY[w], g.W31SX[w], g.W31SY[w], g.W31MX[w]}; }
};

TEST_F(WindowLifecycleTest, OpenerListsShowsAndActivatesAndGivesSlotsOnlyToTaskbarWindows) {
    g.W31MZ[9] = 1;
    open_all({2, 9, 5});
    EXPECT_EQ(head(g.PROGACTIVITY), (std::vector<int>{2, 9, 5}));
    EXPECT_EQ(head(g.J31pmain), (std::vector<int>{2, 5}));
    EXPECT_EQ(g.JXProgactmax, 3);
    EXPECT_EQ(g.JXPWactive, 5);
    EXPECT_EQ(g.W31MZ[9], 0);
}

TEST_F(WindowLifecycleTest, ReopeningKeepsTheListOrderAndRestoresAMinimisedWindow) {
    open_all({2, 5});
    close_window(g, kPlain, 2, kMinimise);
    open_window(g, kPlain, 2);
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

class NextActive : public WindowLifecycleTest, public ::testing::WithParamInterface<NextActiveCase> {};

TEST_P(NextActive, ClosersChooseTheCandidate) {
    const NextActiveCase& c = GetParam();
    open_all({2, 4, 5});
    if (c.minimised >= 0) g.W31MZ[c.minimised] = 1;
    g.JXPWprevious = c.previous;
    close_window(g, kPlain, c.w, c.mode);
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

TEST_F(WindowLifecycleTest, ClosingTheOnlyWindowLeavesBothListsEmptyAndNoWindowActive) {
    open_window(g, kPlain, 2);
    close_window(g, kPlain, 2, kClose);
    EXPECT_TRUE(head(g.PROGACTIVITY).empty());
    EXPECT_TRUE(head(g.J31pmain).empty());
    EXPECT_EQ(g.JXProgactmax, 0);
    EXPECT_EQ(g.JXPWactive, -1);
    EXPECT_EQ(g.W31MZ[2], 1);
}

TEST_F(WindowLifecycleTest, ClosingADialogCompactsOnlyTheOpenWindowList) {
    open_all({2, 9, 5});
    close_window(g, kPlain, 9, kClose);
    EXPECT_EQ(head(g.PROGACTIVITY), (std::vector<int>{2, 5}));
    EXPECT_EQ(head(g.J31pmain), (std::vector<int>{2, 5}));
}

TEST_F(WindowLifecycleTest, ClosingAWindowThatIsNotOpenOnlyHidesIt) {
    open_all({2, 5});
    g.W31MZ[4] = 0;
    close_window(g, kPlain, 4, kClose);
    EXPECT_EQ(g.W31MZ[4], 1);
    EXPECT_EQ(head(g.PROGACTIVITY), (std::vector<int>{2, 5}));
    EXPECT_EQ(g.JXProgactmax, 2);
    EXPECT_EQ(g.JXPWactive, 5);
}

TEST_F(WindowLifecycleTest, MaximiseSavesTheRectangleAndUnmaximiseBringsItBack) {
    place(2, 33, 34, 240, 201);
    open_window(g, kPlain, 2);
    close_window(g, kPlain, 2, kMaximise);
    EXPECT_EQ(rect(2), (std::vector<int>{-4, -4, 808, 576, 1}));
    close_window(g, kPlain, 2, kUnmaximise);
    EXPECT_EQ(rect(2), (std::vector<int>{33, 34, 240, 201, 0}));
}

// Maximising a maximised window (the window menu offers it to a minimised
// one): an edition either keeps the rectangle saved before or saves the
// maximised one over it.
TEST_F(WindowLifecycleTest, RemaximisingKeepsOrLosesTheSavedRectangleAsTheEditionSays) {
    for (const WindowLifecycle* e : {&kKeeping, &kPlain}) {
        place(2, 33, 34, 240, 201);
        g.W31MX[2] = 0;
        open_window(g, *e, 2);
        close_window(g, *e, 2, kMaximise);
        close_window(g, *e, 2, kMinimise);
        close_window(g, *e, 2, kMaximise);
        EXPECT_EQ(g.W31MZ[2], 0);
        EXPECT_EQ(g.JXPWactive, 2);
        close_window(g, *e, 2, kUnmaximise);
        const std::vector<int> restored = e->remaximise_keeps_saved ? std::vector<int>{33, 34, 240, 201, 0}
                                                                    : std::vector<int>{-4, -4, 808, 576, 0};
        EXPECT_EQ(rect(2), restored);
    }
}

TEST_F(WindowLifecycleTest, AWindowClosedMaximisedOpensAgainMaximised) {
    open_window(g, kPlain, 2);
    close_window(g, kPlain, 2, kMaximise);
    close_window(g, kPlain, 2, kClose);
    open_window(g, kPlain, 2);
    EXPECT_EQ(rect(2), (std::vector<int>{-4, -4, 808, 576, 1}));
}

// The hook runs after the hiding and before the choice, so a window it opens
// is the newest entry and takes the focus.
TEST_F(WindowLifecycleTest, AWindowTheHideHookOpensTakesTheFocus) {
    for (int w : {2, 7}) open_window(g, kHooked, w);
    g.W31MZ[14] = 1;
    close_window(g, kHooked, 7, kClose);
    EXPECT_EQ(head(g.PROGACTIVITY), (std::vector<int>{2, 14}));
    EXPECT_EQ(head(g.J31pmain), (std::vector<int>{2}));
    EXPECT_EQ(g.JXPWactive, 14);
    EXPECT_EQ(g.W31MZ[7], 1);
}

// Twenty open windows fill both lists; the lists never take a 21st, and the
// 21st window is neither shown nor made active without an entry.
TEST_F(WindowLifecycleTest, AWindowTheFullListsCannotTakeStaysClosed) {
    for (int w = 20; w < 40; ++w) open_window(g, kPlain, w);
    ASSERT_EQ(g.JXProgactmax, 20);
    g.W31MZ[40] = 1;
    g.W31MZ[9] = 1;
    open_window(g, kPlain, 40);  // a taskbar window
    open_window(g, kPlain, 9);   // a dialog
    EXPECT_EQ(g.JXProgactmax, 20);
    EXPECT_EQ(g.PROGACTIVITY[20], -1);
    EXPECT_EQ(g.J31pmain[20], -1);
    EXPECT_EQ(g.W31MZ[40], 1);
    EXPECT_EQ(g.W31MZ[9], 1);
    EXPECT_EQ(g.JXPWactive, 39);
    // An open one still comes back.
    open_window(g, kPlain, 20);
    EXPECT_EQ(g.JXPWactive, 20);
}

}  // namespace
}  // namespace rd
