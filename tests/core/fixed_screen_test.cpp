/*
 * Checks press_fixed_button, which looks through a table of buttons for one that fits the game's
 * level, step, clock and pointer, and then either sets the button's next step or calls the handler
 * passed in. The step lives in _fileloader and the clock in _bios_time. Each press test puts the
 * game in a state with at, presses, and reads those fields back.
 */
#include "core/fixed_screen.h"

#include <gtest/gtest.h>

#include <tuple>

#include "core/game.h"

namespace rd {
namespace {

// Marks a button whose press goes to leave_the_level instead of setting a step.
constexpr int kLeavesTheLevel = 1;

// clang-format off
constexpr FixedButton kButtons[] = {
    {.level = 2, .step = 0,   .box = {.x1 = 10, .y1 = 10, .x2 = 50, .y2 = 30}, .to = 1},
    {.level = 2, .step = 0,   .box = {.x1 = 10, .y1 = 10, .x2 = 90, .y2 = 30}, .to = 7},
    {.level = 2, .step = 1,   .box = {.x1 = 10, .y1 = 10, .x2 = 50, .y2 = 30}, .to = 0, .deaf_until = 100},
    {.level = 2, .step = 1,   .box = {.x1 = 60, .y1 = 10, .x2 = 90, .y2 = 30}, .move = kLeavesTheLevel},
    {.level = 3, .step = 0.5, .box = {.x1 = 10, .y1 = 10, .x2 = 50, .y2 = 30}, .to = 4, .window = 3, .sub_state = 15},
};
// clang-format on

void leave_the_level(Game& g, const FixedButton&) { g.global.level = 9; }

struct FixedScreenTest : ::testing::Test {
    Game g{1};
    void at(int level, double step, int clock, int x, int y) {
        g.global.level = level;
        g.global._fileloader = step;
        g.global._bios_time = clock;
        g.global._posX = x;
        g.global._posY = y;
    }
    // True means a button answered.
    bool press() { return press_fixed_button(g, kButtons, leave_the_level); }
};

// At (30, 20) the first two boxes overlap and the earlier entry wins, giving step 1; x = 70 lies
// only in the second, giving 7.
TEST_F(FixedScreenTest, TheFirstButtonOfTheStepThatHoldsThePointerMovesAndRestartsTheClock) {
    at(2, 0, 40, 30, 20);
    EXPECT_TRUE(press());
    EXPECT_EQ(g.global._fileloader, 1);
    EXPECT_EQ(g.global._bios_time, 0);
    at(2, 0, 40, 70, 20);
    EXPECT_TRUE(press());
    EXPECT_EQ(g.global._fileloader, 7);
}

// In turn: the left edge, the bottom edge, a step without buttons and a level without buttons. A
// miss must leave step and clock alone.
TEST_F(FixedScreenTest, EdgesOtherStepsAndOtherLevelsMiss) {
    for (const auto& [level, step, x, y] : {std::tuple{2, 0.0, 10, 20}, std::tuple{2, 0.0, 30, 30},
                                            std::tuple{2, 2.0, 30, 20}, std::tuple{4, 0.0, 30, 20}}) {
        at(level, step, 40, x, y);
        EXPECT_FALSE(press()) << level << " " << step << " " << x << "," << y;
        EXPECT_EQ(g.global._fileloader, step);
        EXPECT_EQ(g.global._bios_time, 40);
    }
}

// The mark itself is still deaf: 100 misses, 101 answers.
TEST_F(FixedScreenTest, ADeafButtonAnswersOnlyOnceTheClockIsPastItsMark) {
    at(2, 1, 100, 30, 20);
    EXPECT_FALSE(press());
    at(2, 1, 101, 30, 20);
    EXPECT_TRUE(press());
    EXPECT_EQ(g.global._fileloader, 0);
}

TEST_F(FixedScreenTest, AnEditionsOwnMoveIsItsOwn) {
    at(2, 1, 0, 70, 20);
    EXPECT_TRUE(press());
    EXPECT_EQ(g.global.level, 9);
    // The handler changed only the level, so the step must stay as it was.
    EXPECT_EQ(g.global._fileloader, 1);
}

TEST_F(FixedScreenTest, AWindowsButtonNeedsItActiveInItsSubState) {
    at(3, 0.5, 0, 30, 20);
    g.MULTIP[3].set(15);
    EXPECT_FALSE(press());
    // From here the window is active, so the next miss is due to sub-state 14 alone.
    g.JXPWactive = 3;
    g.MULTIP[3].set(14);
    EXPECT_FALSE(press());
    g.MULTIP[3].set(15);
    EXPECT_TRUE(press());
    EXPECT_EQ(g.global._fileloader, 4);
}

// The tip is drawn kRawControlDrop below the pointer, so the drawn place lies
// that far below the box: the tip on any pixel within its edges is a pointer
// inside the box (the edges themselves miss, as the box's bounds do).
TEST(FixedScreenRule, TheTipWithinTheDrawnPlaceIsAPointerInsideTheBox) {
    const Rect box = {.x1 = 10, .y1 = 10, .x2 = 50, .y2 = 30};
    const Rect drawn = drawn_place(box);
    EXPECT_EQ(drawn, (Rect{.x1 = 10, .y1 = 17, .x2 = 50, .y2 = 37}));
    // The drop is 7, so rows 18 to 36 map to 11 to 29, strictly between the box's 10 and 30.
    for (int y = drawn.y1 + 1; y < drawn.y2; ++y) EXPECT_TRUE(box.holds_strictly(30, y - kRawControlDrop)) << y;
    EXPECT_FALSE(box.holds_strictly(30, drawn.y1 - kRawControlDrop));
    EXPECT_FALSE(box.holds_strictly(30, drawn.y2 - kRawControlDrop));
}

}  // namespace
}  // namespace rd
