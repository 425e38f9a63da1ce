/*
 * Plays the minesweeper engine as a game would: JMINENG lays a field, JCLKMINE9X and JRCLKMINE9X
 * carry out a left and a right press at the pointer, and the results are read back from shared
 * game state. Two grids indexed [x][y] from 1 hold a field: mineswep is the cover (0 closed, 1
 * open, 2 flag, 3 question mark), mineswep2 the content (0 to 8 mines around, 9 a mine, 10 the
 * mine that was opened). minstatus is 0 in play, 10 when lost and 20 when won; globalb counts the
 * mines not yet flagged. A field must be laid before anything is pressed.
 */
#include <gtest/gtest.h>
#include "core/engines/engines.h"
#include "core/game.h"
#include "ed95/shell/roles.h"
#include "nt4/desktop/roles.h"
#include "vista/shell/roles.h"
#include "win31/roles.h"
#include "xp/roles.h"

namespace rd {
namespace {

constexpr int kWin = 33;

class MineTest : public ::testing::Test {
protected:
    // The fixed seed gives the same random fields on every run, so a failure in one of them can be
    // repeated.
    Game g{31};

    void SetUp() override {
        g.edition = &kWin95Roles;
        g.W31PX[kWin] = 50;
        g.W31PY[kWin] = 20;
        g.W31SX[kWin] = 160;
        g.W31SY[kWin] = 250;
    }
    int press_offset() const { return g.edition->mines.press_dy; }
    // The pointer on the middle of a cell, as the press tests see it.
    void point_at(int x, int y) {
        // Both presses read the pointer from the game, so it must be set first. For cell 1 this
        // gives x = 50 + 16 + 2 = 68, inside the 63 to 78 that the cell covers when painted.
        g.global._posX = g.W31PX[kWin] + 16 * x + 2;
        g.global._posY = g.W31PY[kWin] + 16 * y + 77 + press_offset();
    }
    void press(int x, int y) { point_at(x, y); JCLKMINE9X(g, kWin); }
    void right_press(int x, int y) { point_at(x, y); JRCLKMINE9X(g, kWin); }
    // An empty 9 x 9 field with mines where `rows` says '*'; numbered by the engine.
    void lay(const char* const rows[9]) {
        // The bounds are exclusive: 10 means cells 1 to 9, whatever the edition.
        g.JmineL1 = g.JmineL2 = 10;
        g.JMineM = 0;
        g.minstatus = 0;
        // The unused ring at 0 and 10 is cleared too, so no mine of an earlier field is left
        // beside the rim.
        for (int x = 0; x <= 10; ++x)
            for (int y = 0; y <= 10; ++y) g.global.mineswep[x][y] = g.global.mineswep2[x][y] = 0;
        for (int y = 1; y <= 9; ++y)
            for (int x = 1; x <= 9; ++x)
                if (rows[y - 1][x - 1] == '*') {
                    // The rows are read line by line but the grid is indexed by column first: the
                    // third character of the sixth row lands at [3][6].
                    g.global.mineswep2[x][y] = 9;
                    ++g.JMineM;
                }
        // Numbering comes last because it needs all the mines in place. Tests that check the
        // counter set globalb themselves after this.
        g.global.globalb = 0;
        chkmine(g);
    }
    int open_cells() const {
        int n = 0;
        for (int x = 1; x < g.JmineL1; ++x)
            for (int y = 1; y < g.JmineL1; ++y) n += g.global.mineswep[x][y] == 1;
        return n;
    }
};

// clang-format off
const char* const kCorner[9] = {
    "*........",
    ".........",
    ".........",
    ".........",
    "......***",
    "......*..",
    "......*..",
    "..*...*..",
    ".........",
};
// clang-format on

TEST_F(MineTest, FieldSizeFollowsTheEdition) {
    // clang-format off
    struct Case { const EditionRoles* edition; int bound, cells; };
    // A bound of 9 leaves cells 1 to 8, so 8 * 8 = 64; a bound of 10 leaves 9 * 9 = 81.
    const Case kCases[] = {
        {.edition = &kNt4Roles,   .bound = 9,  .cells = 64},
        {.edition = &kWin31Roles, .bound = 10, .cells = 81},
        {.edition = &kWin95Roles, .bound = 10, .cells = 81},
        {.edition = &kXpRoles,    .bound = 10, .cells = 81},
        {.edition = &kVistaRoles, .bound = 10, .cells = 81},
    };
    // clang-format on
    for (const Case& c : kCases) {
        g.edition = c.edition;
        JMINENG(g, 0);
        EXPECT_EQ(g.JmineL1, c.bound);
        EXPECT_EQ(g.JmineL2, c.bound);
        int mines = 0, cells = 0;
        for (int x = 0; x <= 10; ++x) {
            for (int y = 0; y <= 10; ++y) {
                const bool inside = x >= 1 && y >= 1 && x < c.bound && y < c.bound;
                // Cells outside the bound must hold neither a mine nor a number, also on the
                // smaller field, where row and column 9 lie outside.
                if (!inside) { EXPECT_EQ(g.global.mineswep2[x][y], 0); }
                cells += inside;
                mines += inside && g.global.mineswep2[x][y] == 9;
            }
        }
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(mines, 10);
    }
}

TEST_F(MineTest, EveryNewFieldHasTenMinesAndTrueNumbers) {
    for (int field = 0; field < 300; ++field) {
        // Leftovers of a lost game, so that the zeros expected below can only come from the new
        // field.
        g.minetime = 55;
        g.minstatus = 10;
        g.JmineC = 2;
        JMINENG(g, 0);
        ASSERT_EQ(g.global.globalb, 10);
        EXPECT_EQ(g.minetime, 0);
        EXPECT_EQ(g.minstatus, 0);
        EXPECT_EQ(g.JmineC, 0);
        int mines = 0;
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                EXPECT_EQ(g.global.mineswep[x][y], 0);
                if (g.global.mineswep2[x][y] == 9) {
                    ++mines;
                    continue;
                }
                // The block of nine includes the cell itself, which adds nothing because mines
                // were skipped above. At the rim it reads index 0 or 10, which holds no mine.
                int n = 0;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy) n += g.global.mineswep2[x + dx][y + dy] == 9;
                ASSERT_EQ(g.global.mineswep2[x][y], n);
            }
        }
        ASSERT_EQ(mines, 10);
    }
}

TEST_F(MineTest, FieldsDifferAndRepeatUnderOneSeed) {
    // Seeded once per field: a clock-seeded attempt repeated within one tick
    // would lay the same failing field again and again.
    Game other(31);
    // Only the seed and the edition have to match the fixture's game; nothing is pressed here, so
    // the window needs no place.
    other.edition = &kWin95Roles;
    bool any_differs = false;
    MineGrid first{};
    for (int field = 0; field < 20; ++field) {
        JMINENG(g, 0);
        JMINENG(other, 0);
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y) ASSERT_EQ(g.global.mineswep2[x][y], other.global.mineswep2[x][y]);
        // The first field is kept as the model for the later ones. Without this, an engine that
        // laid one same field each time would still pass the comparison of the twins.
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y)
                if (field == 0) first[x][y] = g.global.mineswep2[x][y];
                else any_differs |= first[x][y] != g.global.mineswep2[x][y];
    }
    EXPECT_TRUE(any_differs);
}

// The flood spreads from empty cells to the four side neighbours only. (4, 4) is empty and open,
// yet (5, 5), diagonal to it, stays closed because its own side neighbours all carry numbers.
TEST_F(MineTest, FloodOpensTheAreaAndItsEdgeButNotCorners) {
    // clang-format off
    const char* const kDiagonal[9] = {
        ".........",
        ".........",
        ".....*...",
        ".........",
        ".........",
        "..*..*...",
        ".........",
        ".........",
        ".........",
    };
    // clang-format on
    lay(kDiagonal);
    press(1, 1);
    EXPECT_EQ(g.global.mineswep[4][4], 1);   // the area
    EXPECT_EQ(g.global.mineswep[9][9], 1);   // far round the mines
    EXPECT_EQ(g.global.mineswep[4][5], 1);   // a number beside the area
    EXPECT_EQ(g.global.mineswep2[5][5], 1);  // a number that touches it only at (4, 4)
    EXPECT_EQ(g.global.mineswep[5][5], 0);
    EXPECT_EQ(g.global.mineswep[6][6], 0);   // the mines
    EXPECT_EQ(g.global.mineswep[3][6], 0);
    EXPECT_EQ(g.minstatus, 0);
}

TEST_F(MineTest, FlagsAndQuestionMarks) {
    lay(kCorner);
    g.global.globalb = 10;
    // The flag takes one off the count, the question mark leaves it at 9, and only clearing the
    // mark gives it back.
    const int expected[] = {9, 9, 10, 9};
    const int cover[] = {2, 3, 0, 2};
    for (int i = 0; i < 4; ++i) {
        right_press(4, 4);
        EXPECT_EQ(g.global.globalb, expected[i]);
        EXPECT_EQ(g.global.mineswep[4][4], cover[i]);
    }
    press(4, 4);  // a flag is never opened
    EXPECT_EQ(g.global.mineswep[4][4], 2);

    right_press(1, 1);  // a flagged mine survives a left press
    press(1, 1);
    EXPECT_EQ(g.minstatus, 0);
    EXPECT_EQ(g.global.mineswep[1][1], 2);

    press(1, 9);  // the flag at (4, 4) stops the flood there
    EXPECT_EQ(g.global.mineswep[4][4], 2);
    EXPECT_EQ(g.global.mineswep[5][1], 1);

    press(1, 9);
    right_press(1, 9);  // open cells do not take marks
    EXPECT_EQ(g.global.mineswep[1][9], 1);
}

TEST_F(MineTest, MoreFlagsThanMinesGoBelowZero) {
    lay(kCorner);
    g.global.globalb = 10;
    // Two rows of nine make 18 flags, and 10 - 18 = -8: the count follows the flags, right or
    // wrong, with no floor at zero.
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 2; ++y) right_press(x, y);
    EXPECT_EQ(g.global.globalb, -8);
}

TEST_F(MineTest, OpeningAMineLoses) {
    lay(kCorner);
    right_press(9, 9);
    press(1, 1);
    EXPECT_EQ(g.minstatus, 10);
    EXPECT_EQ(g.JmineC, 2);
    EXPECT_EQ(g.global.mineswep2[1][1], 10);
    EXPECT_EQ(g.global.mineswep[9][9], 2);  // flags stay
    // Losing opens the whole field except flagged cells: 81 - 1 = 80.
    EXPECT_EQ(open_cells(), 80);
    right_press(9, 9);  // marks still cycle after the end
    EXPECT_EQ(g.global.mineswep[9][9], 3);
}

TEST_F(MineTest, OpeningTheLastSafeCellWins) {
    lay(kCorner);
    g.global.globalb = 10;
    // Opens all safe cells but (9, 9) directly in the grid, past the engine, so that a single
    // press decides the game.
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            if (g.global.mineswep2[x][y] != 9 && !(x == 9 && y == 9)) g.global.mineswep[x][y] = 1;
    press(8, 9);  // an open cell: nothing new, not yet won
    EXPECT_EQ(g.minstatus, 0);
    press(9, 9);
    EXPECT_EQ(g.minstatus, 20);
    // Winning flags the mines by itself, but the counter is not lowered for those flags.
    EXPECT_EQ(g.global.globalb, 10);
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            if (g.global.mineswep2[x][y] == 9) { EXPECT_EQ(g.global.mineswep[x][y], 2); }
}

TEST_F(MineTest, TheFirstPressOpensWhatLiesThere) {
    // The first press gets no special treatment: it opens its cell by the rules.
    for (int field = 0; field < 50; ++field) {
        JMINENG(g, 0);
        press(5, 5);
        // Read after the press, because opening a mine turns its 9 into 10.
        const int content = g.global.mineswep2[5][5];
        EXPECT_EQ(g.global.mineswep[5][5], 1);
        EXPECT_EQ(g.minstatus, content == 10 ? 10 : 0);
        // An empty cell has no mine around it, so the flood must open at least its neighbours; a
        // numbered cell opens alone.
        if (content == 0) { EXPECT_GT(open_cells(), 1); }
        if (content >= 1 && content <= 8) { EXPECT_EQ(open_cells(), 1); }
    }
}

TEST_F(MineTest, PressesFollowTheEditionsOffsets) {
    // point_at adds each edition's own offset, so the same cell must be found under all three.
    for (const EditionRoles* edition : {&kWin31Roles, &kWin95Roles, &kNt4Roles}) {
        g.edition = edition;
        JMINENG(g, 0);
        press(3, 3);
        EXPECT_EQ(g.global.mineswep[3][3], 1) << edition->mines.press_dy;
    }
    JMINENG(g, 0);
    // The field starts 16 - 3 = 13 pixels from the window's left edge, so 12 is the last pixel
    // that must miss.
    g.global._posX = g.W31PX[kWin] + 12;  // in cell 1's box, but left of the field
    g.global._posY = g.W31PY[kWin] + 16 + 77;
    JCLKMINE9X(g, kWin);
    JRCLKMINE9X(g, kWin);
    EXPECT_EQ(open_cells(), 0);
    EXPECT_EQ(g.global.mineswep[1][1], 0);

    // Opens at least one cell, so that finding none open after the press on the face proves a new
    // field was laid.
    press(2, 2);
    g.global._posX = g.W31PX[kWin] + 80;  // the face, drawn at y 53..79
    g.global._posY = g.W31PY[kWin] + 60;
    JCLKMINE9X(g, kWin);
    EXPECT_EQ(open_cells(), 0);
    EXPECT_EQ(g.global.globalb, 10);
}

TEST(MineCounter, ShowsWhatThreePlacesCan) {
    // clang-format off
    struct Case { double value; std::array<int, 3> frames; };
    // Fractions are cut off, not rounded: 7.9 shows 7. The minus sign takes one of the three
    // places, so values stop at -99 below and at 999 above.
    const Case kCases[] = {
        {.value = 10,   .frames = {0, 1, 0}},
        {.value = 0,    .frames = {0, 0, 0}},
        {.value = 7.9,  .frames = {0, 0, 7}},
        {.value = 123,  .frames = {1, 2, 3}},
        {.value = -5,   .frames = {kCounterMinus, 0, 5}},
        {.value = -99,  .frames = {kCounterMinus, 9, 9}},
        {.value = -150, .frames = {kCounterMinus, 9, 9}},
        {.value = 999,  .frames = {9, 9, 9}},
        {.value = 1000, .frames = {9, 9, 9}},
        {.value = 5000, .frames = {9, 9, 9}},
    };
    // clang-format on
    for (const Case& c : kCases) EXPECT_EQ(mine_counter_frames(c.value), c.frames) << c.value;
}

}  // namespace
}  // namespace rd
