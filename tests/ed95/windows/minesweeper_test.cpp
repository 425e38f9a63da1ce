// Minesweeper played through the frame function: its rectangle holds the
// field, presses and right presses reach the engine where the cells are
// drawn, the counters and the face follow the game, and the menu-bar labels
// answer nothing.
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "core/engines/engines.h"
#include "family/classic/classic.h"
#include "ed95/shell/command_bank.h"
#include "support/pixels.h"
#include "../shell/desktop95.h"

namespace rd::test {
namespace {

constexpr int kMinesweeper = 33;
constexpr int kHidden = 0, kOpen = 1, kFlag = 2, kQuestion = 3;
constexpr int kMine = 9;

// Three mines in the top left corner with one below, three in the bottom
// right, three about the middle: (9, 1) is empty and floods.
constexpr std::array<std::pair<int, int>, 10> kMines = {
    {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {9, 9}, {8, 9}, {9, 8}, {5, 5}, {6, 5}, {5, 6}}};

struct Minesweeper : Desktop95 {
    void SetUp() override {
        Desktop95::SetUp();
        J95MCBANK(g, 52);  // Games: "Minesweeper"
        h.frame();
        lay_field();
    }

    void lay_field() {
        for (int x = 0; x < kMineGrid; ++x)
            for (int y = 0; y < kMineGrid; ++y) g.global.mineswep[x][y] = g.global.mineswep2[x][y] = 0;
        for (const auto& [x, y] : kMines) g.global.mineswep2[x][y] = kMine;
        g.global.globalb = 0;
        chkmine(g);
        g.minstatus = 0;
        g.minetime = 0;
        g.JmineC = 0;
    }

    int px() const { return g.W31PX[kMinesweeper]; }
    int py() const { return g.W31PY[kMinesweeper]; }
    int centre() const { return px() + (g.W31SX[kMinesweeper] + 1) / 2; }
    // The pointer's tip on the middle of a drawn cell, or of the face.
    void cell(int x, int y) { h.click(px() + 16 * x + 5, py() + 86 + 16 * y); }
    void flag(int x, int y) { h.right(px() + 16 * x + 5, py() + 86 + 16 * y - 7); }
    void face() { h.click(centre(), py() + 66); }

    int cover(int x, int y) const { return g.global.mineswep[x][y]; }
    int count_cover(int c) const {
        int n = 0;
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y) n += cover(x, y) == c;
        return n;
    }
    bool counter_shows(int x, int a, int b, int c) {
        return shows("J31mined", a, x, py() + 56) && shows("J31mined", b, x + 13, py() + 56) &&
               shows("J31mined", c, x + 26, py() + 56);
    }
    bool mines_left_shows(int a, int b, int c) { return counter_shows(px() + 18, a, b, c); }
    bool time_shows(int a, int b, int c) { return counter_shows(px() + g.W31SX[kMinesweeper] - 54, a, b, c); }
    bool face_shows(int frame) { return shows("J31minec", frame, centre() - 8, py() + 58); }
    void move_away() {
        h.move(px() + 20, py() + 300);
        h.frames(12);  // click marks gone
    }
};

// The rectangle a reset gives the window holds every cell inside the field's
// well, and the well inside the window's frame.
TEST_F(Minesweeper, TheDefaultRectangleHoldsTheWholeField) {
    move_away();
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            EXPECT_TRUE(shows("J31minet", 0, px() + 16 * x - 3, py() + 78 + 16 * y)) << x << "," << y;
    const Bitmap& s = g.cv.screen();
    EXPECT_EQ(colour_at(s, px() + 80, py() + 239), look95::kWhite) << "the well's lower edge";
    EXPECT_EQ(colour_at(s, px() + 158, py() + 150), look95::kWhite) << "the well's right edge";
    EXPECT_LT(py() + 240, py() + g.W31SY[kMinesweeper] - 4);
    EXPECT_LT(px() + 159, px() + g.W31SX[kMinesweeper] - 4);
}

TEST_F(Minesweeper, ALeftPressOpensTheCellUnderTheTip) {
    cell(4, 1);  // next to the mine at (3, 1)
    EXPECT_EQ(cover(4, 1), kOpen);
    EXPECT_EQ(count_cover(kOpen), 1);
    move_away();
    EXPECT_TRUE(shows("J31minet", 3 + 1, px() + 16 * 4 - 3, py() + 78 + 16));  // a 1
}

TEST_F(Minesweeper, AnEmptyCellFloodsItsArea) {
    cell(9, 1);
    EXPECT_EQ(cover(9, 1), kOpen);
    EXPECT_EQ(cover(8, 1), kOpen);
    EXPECT_EQ(cover(9, 2), kOpen);
    EXPECT_EQ(cover(1, 1), kHidden);
    EXPECT_GT(count_cover(kOpen), 3);
}

TEST_F(Minesweeper, RightPressesCycleFlagQuestionAndHiddenAndTheCounterFollows) {
    struct Step {
        int cover, left;
        std::array<int, 3> digits;
    };
    constexpr Step kSteps[] = {{kFlag, 9, {0, 0, 9}}, {kQuestion, 9, {0, 0, 9}}, {kHidden, 10, {0, 1, 0}}};
    for (const Step& s : kSteps) {
        flag(5, 5);
        EXPECT_EQ(cover(5, 5), s.cover);
        EXPECT_EQ(g.global.globalb, s.left);
        move_away();
        EXPECT_TRUE(mines_left_shows(s.digits[0], s.digits[1], s.digits[2]));
    }
}

TEST_F(Minesweeper, AFlagIsNotOpenedByALeftPress) {
    flag(1, 1);
    cell(1, 1);
    EXPECT_EQ(cover(1, 1), kFlag);
    EXPECT_EQ(g.minstatus, 0);
}

TEST_F(Minesweeper, TheFaceStartsANewGame) {
    cell(4, 1);
    flag(1, 1);
    g.minetime = 42;
    face();
    EXPECT_EQ(count_cover(kHidden), 81);
    EXPECT_EQ(g.global.globalb, 10);
    EXPECT_EQ(g.minetime, 0);
    move_away();
    EXPECT_TRUE(mines_left_shows(0, 1, 0));
    EXPECT_TRUE(time_shows(0, 0, 0));
    EXPECT_TRUE(face_shows(0));
}

TEST_F(Minesweeper, TheTimeCounterRunsOnceACellIsOpen) {
    h.frames(40);
    EXPECT_EQ(g.minetime, 0);
    cell(4, 1);
    move_away();
    h.frames(30);
    EXPECT_GE(g.minetime, 1);
    const int t = static_cast<int>(g.minetime);
    EXPECT_TRUE(time_shows(t / 100, t / 10 % 10, t % 10));
}

TEST_F(Minesweeper, OpeningAMineLosesAndOpensEveryCellButTheFlags) {
    flag(9, 9);
    cell(5, 5);
    EXPECT_EQ(g.minstatus, 10);
    EXPECT_EQ(g.global.mineswep2[5][5], 10);
    EXPECT_EQ(cover(9, 9), kFlag);
    EXPECT_EQ(count_cover(kOpen), 80);
    move_away();
    EXPECT_TRUE(face_shows(2));
    EXPECT_TRUE(shows("J31minet", 13, px() + 16 * 5 - 3, py() + 78 + 16 * 5));  // the mine that went off
}

// A whole game: every safe cell opened by a press where it is drawn.
TEST_F(Minesweeper, OpeningEverySafeCellWinsAndFlagsTheMines) {
    flag(5, 5);
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            if (g.global.mineswep2[x][y] != kMine && cover(x, y) == kHidden) cell(x, y);
    EXPECT_EQ(g.minstatus, 20);
    EXPECT_EQ(count_cover(kFlag), 10);
    EXPECT_EQ(g.global.globalb, 9);  // the counter keeps its value
    move_away();
    EXPECT_TRUE(face_shows(3));
    EXPECT_TRUE(mines_left_shows(0, 0, 9));
}

TEST_F(Minesweeper, TheFaceButtonGoesDownAndTheFaceHoldsItsBreathWhileTheButtonIsHeld) {
    h.hold(centre(), py() + 66 - 7);
    EXPECT_EQ(g.JmineC2, 1);
    h.hold(px() + 16 * 4 + 5, py() + 86 + 16 - 7);
    EXPECT_EQ(g.JmineC2, 0);
    EXPECT_TRUE(face_shows(1));
    h.move(px() + 20, py() + 300);
    EXPECT_TRUE(face_shows(0));
}

// The labels are drawn, but every press in the window goes to the field.
TEST_F(Minesweeper, TheMenuBarLabelsAnswerNoPress) {
    move_away();
    int dark = 0;
    for (int x = px() + 10; x < px() + 70; ++x)
        for (int y = py() + 23; y < py() + 35; ++y) dark += colour_at(g.cv.screen(), x, y) == look95::kBlack;
    EXPECT_GT(dark, 0);
    for (const int dx : {21, 50}) {
        h.click(px() + dx, py() + 28);
        EXPECT_EQ(g.JXPOPENMENU, 0);
        EXPECT_EQ(count_cover(kHidden), 81);
    }
}

}  // namespace
}  // namespace rd::test
