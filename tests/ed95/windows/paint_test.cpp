// Paint played through the frame function: every cell of the colour box
// chosen with the pointer's tip on its drawn swatch, with a mouse and in touch
// mode, the gaps that choose nothing, the maximised window, and a sheet that
// nothing paints on.
#include <gtest/gtest.h>

#include <string>

#include "core/pointer.h"
#include "family/classic/classic.h"
#include "support/pixels.h"
#include "../shell/desktop95.h"

namespace rd::test {
namespace {

constexpr int kPaint = 17;
constexpr int kBlack = 0, kWhite = 16777215;

// clang-format off
constexpr int kCells[2][14] = {
    {0,        8421504,  128, 32896, 32768, 8421376,  8388608,  8388736,  4227200, 4210688, 16744448, 8404992,  16711808, 16512},
    {16777215, 12632256, 255, 65535, 65280, 16776960, 16711680, 16711935, 8454143, 8453888, 16777088, 16744576, 8388863,  4227327},
};
// clang-format on
constexpr int kRowTop[2] = {248, 260};

// The middle of cell i of a row, from the window's corner.
int cell_x(int i) { return 28 + 12 * i + 5; }
int cell_y(int row) { return kRowTop[row] + 5; }

struct PaintWindow : Desktop95 {
    void SetUp() override {
        Desktop95::SetUp();
        open(kPaint);
    }
    int x() const { return g.W31PX[kPaint]; }
    int y() const { return g.W31PY[kPaint]; }
    // A right press with the pointer's tip at (dx, dy) from the window's corner.
    void right_tip(int dx, int dy) { h.right(x() + dx, y() + dy - kPointerTipDrop); }
    void tap_tip(int dx, int dy) { h.tap(x() + dx, y() + dy - kPointerTipDrop); }
    int pixel(int dx, int dy) const { return colour_at(g.cv.screen(), x() + dx, y() + dy); }
    void reset_colours() { g.pricol = kBlack, g.secol = kWhite; }
};

TEST_F(PaintWindow, ARightPressOnACellChoosesTheColourDrawnUnderTheTip) {
    struct Mode {
        const char* name;
        int touchmode, touchclick;
        bool primary;
    };
    const Mode modes[] = {
        {.name = "mouse", .touchmode = 0, .touchclick = 0, .primary = false},
        {.name = "mouse, touch switch right", .touchmode = 0, .touchclick = 1, .primary = false},
        {.name = "touch, left side", .touchmode = 1, .touchclick = 0, .primary = true},
        {.name = "touch, right side", .touchmode = 1, .touchclick = 1, .primary = false},
    };
    h.frames(12);  // no press marks over the cells
    for (const Mode& m : modes)
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 14; ++i) {
                SCOPED_TRACE(std::string(m.name) + ", row " + std::to_string(row) + ", cell " + std::to_string(i));
                ASSERT_EQ(pixel(cell_x(i), cell_y(row)), kCells[row][i]);
                g.global.touchmode = m.touchmode, g.global.touchclick = m.touchclick;
                // A colour that no cell holds, so every choice shows.
                g.pricol = 1, g.secol = 1;
                right_tip(cell_x(i), cell_y(row));
                EXPECT_EQ(g.pricol, m.primary ? kCells[row][i] : 1);
                EXPECT_EQ(g.secol, m.primary ? 1 : kCells[row][i]);
            }
}

// In touch mode with the right side chosen a tap is a right press.
TEST_F(PaintWindow, ATapOnTheRightSideChoosesTheSecondaryColour) {
    g.global.touchmode = 1, g.global.touchclick = 1;
    tap_tip(cell_x(2), cell_y(1));
    EXPECT_EQ(g.secol, 255);
    EXPECT_EQ(g.pricol, kBlack);
}

// Around red (row 2, cell 2, box 52..61 x 260..269): the tip must lie strictly
// inside the box.
TEST_F(PaintWindow, PressesBesideTheCellsChooseNothing) {
    struct Case {
        int dx, dy;
        int chosen;  // the secondary colour after the press
    };
    // clang-format off
    const Case cases[] = {
        {.dx = 53, .dy = 261, .chosen = 255},
        {.dx = 60, .dy = 268, .chosen = 255},
        {.dx = 52, .dy = 264, .chosen = kWhite},  // its left edge
        {.dx = 61, .dy = 264, .chosen = kWhite},  // its right edge
        {.dx = 62, .dy = 264, .chosen = kWhite},  // the gap to yellow
        {.dx = 63, .dy = 264, .chosen = kWhite},
        {.dx = 64, .dy = 264, .chosen = kWhite},  // yellow's left edge
        {.dx = 65, .dy = 264, .chosen = 65535},
        {.dx = 56, .dy = 260, .chosen = kWhite},  // its top edge
        {.dx = 56, .dy = 258, .chosen = kWhite},  // between the rows
        {.dx = 56, .dy = 257, .chosen = kWhite},  // maroon's bottom edge
        {.dx = 56, .dy = 256, .chosen = 128},
        {.dx = 27, .dy = 264, .chosen = kWhite},  // 1 px left of cell 0
        {.dx = 28, .dy = 264, .chosen = kWhite},
        {.dx = 29, .dy = 264, .chosen = kWhite},  // white itself
        {.dx = 12, .dy = 258, .chosen = kWhite},  // the chosen colours' box
        {.dx = 200, .dy = 150, .chosen = kWhite}, // the sheet
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        reset_colours();
        right_tip(c.dx, c.dy);
        EXPECT_EQ(g.secol, c.chosen);
        EXPECT_EQ(g.pricol, kBlack);
    }
}

// Only the active Paint window takes the press: a right press on its colour
// box while another window is active chooses nothing.
TEST_F(PaintWindow, AnInactivePaintWindowTakesNoColour) {
    open_at(2, 300, 20, 150, 100);  // My Computer, away from the colour box
    ASSERT_EQ(g.JXPWactive, 2);
    right_tip(cell_x(2), cell_y(1));
    EXPECT_EQ(g.secol, kWhite);
}

// Maximised, the window keeps its layout from its new corner: the colour box
// is drawn 249 px below the window's top and is chosen from there.
TEST_F(PaintWindow, MaximisedTheColourBoxIsWhereItIsDrawn) {
    h.click(right(kPaint) - 27, top(kPaint) + 12);
    ASSERT_EQ(g.W31MX[kPaint], 1);
    h.frames(12);
    EXPECT_TRUE(shows("JXPpaintcolor1", 0, x() + 3, y() + 249, -(x() + 3)));  // its left columns off the screen
    EXPECT_TRUE(shows("J95paintool1", 0, x() + 6, y() + 36));
    ASSERT_EQ(pixel(cell_x(6), cell_y(1)), 16711680);
    right_tip(cell_x(6), cell_y(1));
    EXPECT_EQ(g.secol, 16711680);
}

// The sheet is a picture: presses and drags on it and on the tools leave it
// white and the colours as they were.
TEST_F(PaintWindow, NothingPaintsOnTheSheet) {
    h.frames(12);
    EXPECT_TRUE(shows("J95paintlienzo1", 0, x() + 46, y() + 37));
    h.click(x() + 16, y() + 45);  // a tool
    h.click(x() + 100, y() + 100);
    h.next.left_held = true;
    for (int i = 0; i < 10; ++i) h.move(x() + 100 + 5 * i, y() + 100 + 3 * i);
    h.next.left_held = false;
    h.move(440, 320);  // the pointer off the sheet
    h.frames(12);
    EXPECT_TRUE(shows("J95paintlienzo1", 0, x() + 46, y() + 37));
    EXPECT_EQ(g.pricol, kBlack);
    EXPECT_EQ(g.secol, kWhite);
}

}  // namespace
}  // namespace rd::test
