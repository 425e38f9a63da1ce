// Paint's tool box, option boxes, colour box and canvas, pressed at their
// places in the window.
#include "xp/programs/paint_clicks.h"

#include <utility>

#include "program_window.h"
#include "support/pixels.h"
#include "xp/programs/paint_canvas.h"
#include "xp/shell/lifecycle.h"

namespace rd::test {
namespace {

// Presses controls at their places in the window and reads what they set: the tool, its option and
// the two colours. A press on the canvas then draws with those settings, so a tool has to be
// chosen before the canvas is pressed. The picture lives on a surface of its own, which is read
// directly and needs no frame drawn first.
constexpr int kW = 17;
constexpr int kWhite = 16777215;

struct PaintClicks : ProgramWindowXp {
    void SetUp() override {
        ProgramWindowXp::SetUp();
        open(kW);
    }
    void press_at(int x, int y) {
        aim(kW, x, y);
        press_paint_xp(g, kW);
    }
    int canvas_pixel(int x, int y) { return g.cv.surface_getpixel(paint_canvas(g), x, y); }
};

TEST_F(PaintClicks, AToolBoxPressChoosesTheToolUnderTheTip) {
    struct Case {
        int x, y;
        int tool;
    };
    const Case cases[] = {
        {15, 50, 1},  {35, 50, 2},  {15, 70, 3},  {35, 70, 4},  {15, 88, 5},   {35, 88, 6},
        {15, 105, 0}, {35, 105, 7}, {15, 124, 8}, {35, 124, 9}, {15, 141, 10}, {35, 141, 11},
        {15, 160, 12}, {35, 160, 13}, {15, 178, 14}, {35, 178, 15},
        // the edges the two columns and two rows share
        {25, 50, 1},  {26, 50, 2},  {15, 60, 1},  {15, 61, 3},
    };
    for (const Case& c : cases) {
        // No tool has the number -1, so a press that misses shows up.
        g.paintool = -1;
        press_at(c.x, c.y);
        EXPECT_EQ(g.paintool, c.tool) << c.x << "," << c.y;
    }
    g.paintool = 5;
    for (int y : {42, 188, 190}) press_at(15, y);
    EXPECT_EQ(g.paintool, 5) << "above and below the tool box";
}

TEST_F(PaintClicks, TheOptionBoxesAnswerOnlyTheShapeTools) {
    g.paintool2 = 2;
    press_at(15, 160);
    EXPECT_EQ(g.paintool, 12);
    EXPECT_EQ(g.paintool2, 2) << "choosing the tool keeps its option";
    // The last press, at 214, falls on the edge between two option boxes and hits neither, so the
    // 2 from the press before it stays.
    for (auto [y, option] : {std::pair{206, 0}, std::pair{221, 1}, std::pair{236, 2}, std::pair{214, 2}}) {
        press_at(25, y);
        EXPECT_EQ(g.paintool2, option) << y;
    }
    press_at(15, 88);
    EXPECT_EQ(g.paintool, 5);
    press_at(25, 206);
    EXPECT_EQ(g.paintool2, 2) << "tool 5 has no options";
}

TEST_F(PaintClicks, AColourBoxPressChoosesTheCellsColour) {
    struct Case {
        const char* what;
        int touch, touch_click;
        int x, from_bottom;
        int primary, secondary;
    };
    const int s = kWhite;
    // Cells are 9 pixels wide and 12 apart, from 28 on: the first ends at 37 and the second starts
    // at 40, so 38 hits neither. The rows are measured up from the window's bottom, and 42 falls
    // between them. Only touch mode with the switch at 1 sets the secondary colour.
    const Case cases[] = {
        {"upper row, first cell", 0, 0, 32, 48, 0, s},
        {"upper row, last cell", 0, 0, 32 + 12 * 13, 48, 16512, s},
        {"lower row, first cell", 0, 0, 32, 36, kWhite, s},
        {"lower row, third cell", 0, 0, 56, 36, 255, s},
        {"between cells 0 and 1", 0, 0, 38, 36, -1, s},
        {"between the rows", 0, 0, 32, 42, -1, s},
        {"touch with the left switch", 1, 0, 56, 36, 255, s},
        {"touch with the right switch", 1, 1, 56, 36, -1, 255},
        {"a mouse ignores the switch", 0, 1, 56, 36, 255, s},
    };
    for (const Case& c : cases) {
        g.pricol = -1;
        g.secol = s;
        g.global.touchmode = c.touch;
        g.global.touchclick = c.touch_click;
        press_at(c.x, g.W31SY[kW] - c.from_bottom);
        EXPECT_EQ(g.pricol, c.primary) << c.what;
        EXPECT_EQ(g.secol, c.secondary) << c.what;
    }
}

TEST_F(PaintClicks, TheColourBoxFollowsAMaximisedWindowsBottom) {
    JXPPROGCLOSER(g, kW, kMaximise);
    ASSERT_EQ(g.W31SY[kW], 349);
    press_at(56, 300);
    EXPECT_EQ(g.pricol, 128);
}

TEST_F(PaintClicks, TheToolsDrawOnACanvasThatOutlivesFramesAndMinimising) {
    const int cx = kPaintCanvasX, cy = kPaintCanvasY;
    g.pricol = 255;
    press_at(cx + 10, cy + 10);  // the pencil, tool 0 at the start
    EXPECT_EQ(canvas_pixel(10, 10), 255);
    EXPECT_EQ(canvas_pixel(11, 10), kWhite);
    JXPPROGCLOSER(g, kW, kMinimise);
    h.frames(3);
    JXPPROGCLOSER(g, kW, kRestore);
    h.frames(3);
    EXPECT_EQ(canvas_pixel(10, 10), 255);

    press_at(35, 70);  // the bucket
    g.pricol = 0;
    // The fill starts on white and runs to the far corner of the canvas, 240, 180.
    press_at(cx + 100, cy + 100);
    EXPECT_EQ(canvas_pixel(100, 100), 0);
    EXPECT_EQ(canvas_pixel(240, 180), 0);
    EXPECT_EQ(canvas_pixel(10, 10), 255) << "another colour stops the fill";
    EXPECT_EQ(canvas_pixel(0, 50), kWhite) << "column 0 lies outside the fill";

    press_at(15, 70);  // the eraser, in the secondary colour
    press_at(cx + 100, cy + 100);
    // The eraser reaches three pixels from the tip but not four, so 104 keeps the fill's black.
    EXPECT_EQ(canvas_pixel(103, 97), kWhite);
    EXPECT_EQ(canvas_pixel(104, 100), 0);

    press_at(15, 88);  // a tool that leaves the picture alone
    press_at(cx + 150, cy + 150);
    EXPECT_EQ(canvas_pixel(150, 150), 0);
}

}  // namespace
}  // namespace rd::test
