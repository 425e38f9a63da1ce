/*
 * Drives the Minesweeper window through its press and paint functions and checks the state they
 * leave in Game and the sprites they put on the screen. The fixture opens the window by its icon,
 * and the tests then place the pointer's tip, send a press and read the fields. What a player sees
 * is checked apart from the fields: the window must be painted again before a sprite is looked
 * for.
 */
#include "win31/programs/minesweeper.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/pointer.h"
#include "core/reset.h"
#include "support/screen_checks.h"
#include "win31/programs/programs.h"
#include "win31/roles.h"
#include "win31/windows/window_operations.h"

namespace rd {
namespace {

using test::sprite_shows;

constexpr int kX = 163, kY = 63;  // where every opening puts the window

// In mineswep a cell is 0 while covered, 1 once opened and 2 when flagged; in mineswep2 a 9 marks
// a mine. Both are indexed column first, from 1 to 9.
struct Win31Mines : ::testing::Test {
    Game g{1};
    void SetUp() override {
        resetvar(g, 0);
        g.edition = &kWin31Roles;
        g.cv.resize_screen(480, 360);
        exec_J31(g, 3, 2);
    }
    // Puts the tip at the middle of a 16-pixel cell, columns and rows counting from 1. Cell (1, 1)
    // gives x = 163 + 16 - 3 + 8 = 184. The stored y is kPointerTipDrop less than the tip's.
    void tip_on_cell(int c, int r) {
        g.global._posX = kX + 16 * c - 3 + 8;
        g.global._posY = kY + 16 * r + 69 + 8 - kPointerTipDrop;
    }
    // The three digits stand 13 pixels apart, and a digit's sprite frame is the digit itself. An x
    // of 19 reads the mine counter, 96 the time.
    bool counter_reads(int x, int a, int b, int c) {
        return sprite_shows(g, "J31mined", a, kX + x, kY + 47) && sprite_shows(g, "J31mined", b, kX + x + 13, kY + 47) &&
               sprite_shows(g, "J31mined", c, kX + x + 26, kY + 47);
    }
    // A cell without a mine, and one with.
    bool find_cell(bool mine, int& c, int& r) const {
        // Leaves c and r on the first match, going down each column in turn. With no match both
        // end at 10, outside the field, so callers assert the result first.
        for (c = 1; c <= 9; ++c)
            for (r = 1; r <= 9; ++r)
                if ((g.global.mineswep2[c][r] == 9) == mine) return true;
        return false;
    }
};

TEST_F(Win31Mines, TheFieldIsNineByNineWithTenMines) {
    EXPECT_EQ(g.JmineL1, 10);
    EXPECT_EQ(g.global.globalb, 10);
}

TEST_F(Win31Mines, RightPressesFlagCoveredCellsAndTheCounterKeepsReadingTen) {
    tip_on_cell(1, 1);
    right_press_program31(g, 13);
    EXPECT_EQ(g.global.mineswep[1][1], 2);
    EXPECT_EQ(g.global.globalb, 9);
    paint_minesweeper31(g);
    // The display still reads 010 although globalb has gone down to 9.
    EXPECT_TRUE(counter_reads(19, 0, 1, 0));
    g.J31winac = 0;  // another window active: the right press is not the game's
    tip_on_cell(2, 1);
    right_press_program31(g, 13);
    EXPECT_EQ(g.global.mineswep[2][1], 0);
}

TEST_F(Win31Mines, TheTimeShowsItsLastThreeDigits) {
    // clang-format off
    constexpr struct { double time; int a, b, c; } kCases[] = {{7, 0, 0, 7}, {123, 1, 2, 3}, {999, 9, 9, 9}, {1000, 0, 0, 0}, {1234.5, 2, 3, 4}};
    // clang-format on
    for (const auto& t : kCases) {
        // Only the painted digits are checked: 1000 shows 000, and 1234.5 shows 234 with its half
        // dropped.
        g.minetime = t.time;
        paint_minesweeper31(g);
        EXPECT_TRUE(counter_reads(96, t.a, t.b, t.c)) << t.time;
    }
}

TEST_F(Win31Mines, LeftPressesOpenCellsAndAPressOnAnOpenedCellChangesNothing) {
    int c = 0, r = 0;
    ASSERT_TRUE(find_cell(false, c, r));
    tip_on_cell(c, r);
    press_minesweeper31(g);
    EXPECT_EQ(g.global.mineswep[c][r], 1);
    const auto covers = g.global.mineswep;
    const double mines_left = g.global.globalb;
    press_minesweeper31(g);
    // On a covered cell this press would flag it and take one from globalb; here neither may
    // happen.
    right_press_minesweeper31(g);
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) EXPECT_EQ(g.global.mineswep[x][y], covers[x][y]) << x << ", " << y;
    EXPECT_EQ(g.global.globalb, mines_left);
}

TEST_F(Win31Mines, ALostGameShowsItsFaceUntilTheFaceStartsANewOne) {
    int c = 0, r = 0;
    ASSERT_TRUE(find_cell(true, c, r));
    tip_on_cell(c, r);
    press_minesweeper31(g);
    EXPECT_EQ(g.minstatus, 10);
    paint_minesweeper31(g);
    EXPECT_TRUE(sprite_shows(g, "J31minec", 2, kX + 69, kY + 50));
    // The face is pressed 8 pixels in from its corner, with the same tip correction as for a cell.
    g.global._posX = kX + 69 + 8;
    g.global._posY = kY + 50 + 8 - kPointerTipDrop;
    press_minesweeper31(g);
    EXPECT_EQ(g.minstatus, 0);
    paint_minesweeper31(g);
    EXPECT_TRUE(sprite_shows(g, "J31minec", 0, kX + 69, kY + 50));
}

}  // namespace
}  // namespace rd
