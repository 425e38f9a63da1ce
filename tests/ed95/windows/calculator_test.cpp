// The Calculator played through the frame function: every key pressed with
// the pointer's tip on it, the gaps and edges that miss, and the display and
// memory box as drawn.
#include <gtest/gtest.h>

#include <string>

#include "family/classic/classic.h"
#include "support/pixels.h"
#include "../shell/desktop95.h"

namespace rd::test {
namespace {

constexpr int kCalculator = 14;
constexpr int kKeyHeight = 17;

struct CalculatorWindow : Desktop95 {
    void SetUp() override {
        Desktop95::SetUp();
        open(kCalculator);
    }
    int x() const { return g.W31PX[kCalculator]; }
    int y() const { return g.W31PY[kCalculator]; }
    // A press with the pointer's tip at (dx, dy) from the window's corner.
    void tip_at(int dx, int dy) { h.click(x() + dx, y() + dy); }
    // Presses the key whose box starts at (kx, ky) and is kw wide, in its middle.
    void key(int kx, int ky, int kw = 27) { tip_at(kx + kw / 2, ky + kKeyHeight / 2); }
    void keys(std::initializer_list<std::pair<int, int>> at) {
        for (const auto& [kx, ky] : at) key(kx, ky);
    }
    int pixel(int dx, int dy) const { return colour_at(g.cv.screen(), x() + dx, y() + dy); }
    // The columns of the display's text row that hold black pixels.
    PixelBox display_text() const {
        PixelBox box;
        for (int dy = 48; dy <= 60; ++dy)
            for (int dx = 12; dx <= 195; ++dx)
                if (pixel(dx, dy) == look95::kBlack) {
                    box.x1 = std::min(box.x1, dx), box.y1 = std::min(box.y1, dy);
                    box.x2 = std::max(box.x2, dx), box.y2 = std::max(box.y2, dy);
                }
        return box;
    }
};

// The key columns and rows, from the window's corner.
constexpr int kColumnMemory = 10, kColumn1 = 49, kColumn2 = 79, kColumn3 = 109, kColumnOp = 139, kColumnFn = 169;
constexpr int kRow0 = 70, kRow1 = 95, kRow2 = 120, kRow3 = 145, kRow4 = 170;

// Each key pressed once from a display of 16 being typed, nothing pending and
// 5 in memory: what the display, the memory and the pending operator become.
struct KeyCase {
    const char* caption;
    int x, y, w;
    const char* display;
    const char* memory;
    const char* pending;
};

// clang-format off
constexpr KeyCase kKeyCases[] = {
    {.caption = "Back", .x = 80,         .y = kRow0, .w = 37, .display = "1",    .memory = "5",  .pending = ""},
    {.caption = "CE",   .x = 120,        .y = kRow0, .w = 37, .display = "0",    .memory = "5",  .pending = ""},
    {.caption = "C",    .x = 160,        .y = kRow0, .w = 37, .display = "0",    .memory = "5",  .pending = ""},
    {.caption = "MC",   .x = kColumnMemory, .y = kRow1, .w = 27, .display = "16", .memory = "0",  .pending = ""},
    {.caption = "7",    .x = kColumn1,   .y = kRow1, .w = 27, .display = "167",  .memory = "5",  .pending = ""},
    {.caption = "8",    .x = kColumn2,   .y = kRow1, .w = 27, .display = "168",  .memory = "5",  .pending = ""},
    {.caption = "9",    .x = kColumn3,   .y = kRow1, .w = 27, .display = "169",  .memory = "5",  .pending = ""},
    {.caption = "/",    .x = kColumnOp,  .y = kRow1, .w = 27, .display = "16",   .memory = "5",  .pending = "/"},
    {.caption = "sqrt", .x = kColumnFn,  .y = kRow1, .w = 27, .display = "4",    .memory = "5",  .pending = ""},
    {.caption = "MR",   .x = kColumnMemory, .y = kRow2, .w = 27, .display = "5",  .memory = "5",  .pending = ""},
    {.caption = "4",    .x = kColumn1,   .y = kRow2, .w = 27, .display = "164",  .memory = "5",  .pending = ""},
    {.caption = "5",    .x = kColumn2,   .y = kRow2, .w = 27, .display = "165",  .memory = "5",  .pending = ""},
    {.caption = "6",    .x = kColumn3,   .y = kRow2, .w = 27, .display = "166",  .memory = "5",  .pending = ""},
    {.caption = "*",    .x = kColumnOp,  .y = kRow2, .w = 27, .display = "16",   .memory = "5",  .pending = "*"},
    {.caption = "%",    .x = kColumnFn,  .y = kRow2, .w = 27, .display = "16",   .memory = "5",  .pending = ""},
    {.caption = "MS",   .x = kColumnMemory, .y = kRow3, .w = 27, .display = "16", .memory = "16", .pending = ""},
    {.caption = "1",    .x = kColumn1,   .y = kRow3, .w = 27, .display = "161",  .memory = "5",  .pending = ""},
    {.caption = "2",    .x = kColumn2,   .y = kRow3, .w = 27, .display = "162",  .memory = "5",  .pending = ""},
    {.caption = "3",    .x = kColumn3,   .y = kRow3, .w = 27, .display = "163",  .memory = "5",  .pending = ""},
    {.caption = "-",    .x = kColumnOp,  .y = kRow3, .w = 27, .display = "16",   .memory = "5",  .pending = "-"},
    {.caption = "1/x",  .x = kColumnFn,  .y = kRow3, .w = 27, .display = "0.06", .memory = "5",  .pending = ""},
    {.caption = "M+",   .x = kColumnMemory, .y = kRow4, .w = 27, .display = "16", .memory = "21", .pending = ""},
    {.caption = "0",    .x = kColumn1,   .y = kRow4, .w = 27, .display = "160",  .memory = "5",  .pending = ""},
    {.caption = "+/-",  .x = kColumn2,   .y = kRow4, .w = 27, .display = "-16",  .memory = "5",  .pending = ""},
    {.caption = ".",    .x = kColumn3,   .y = kRow4, .w = 27, .display = "16.",  .memory = "5",  .pending = ""},
    {.caption = "+",    .x = kColumnOp,  .y = kRow4, .w = 27, .display = "16",   .memory = "5",  .pending = "+"},
    {.caption = "=",    .x = kColumnFn,  .y = kRow4, .w = 27, .display = "16",   .memory = "5",  .pending = ""},
};
// clang-format on

TEST_F(CalculatorWindow, EveryKeyPressedUnderThePointersTipReachesTheEngineOnce) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.caption);
        g.calcdigit = "16", g.calcwrite = 1, g.calcdot = 0, g.calctemp = "", g.calcop = "";
        g.calcM = "5", g.calcMdot = 0;
        key(c.x, c.y, c.w);
        EXPECT_EQ(g.calcdigit, c.display);
        EXPECT_EQ(g.calcM, c.memory);
        EXPECT_EQ(g.calcop, c.pending);
    }
}

// Around the "7" key (49, 95, 27 x 17): the tip must lie strictly inside its
// drawn box; its edges, the gaps to its neighbours, the memory box and the
// display answer nothing.
TEST_F(CalculatorWindow, PressesOnTheEdgesAndInTheGapsMissEveryKey) {
    struct Case {
        int dx, dy;
        bool seven;
    };
    // clang-format off
    const Case cases[] = {
        {.dx = 62,  .dy = 103, .seven = true},
        {.dx = 50,  .dy = 96,  .seven = true},
        {.dx = 75,  .dy = 111, .seven = true},
        {.dx = 49,  .dy = 103, .seven = false},  // its left edge
        {.dx = 76,  .dy = 103, .seven = false},  // its right edge
        {.dx = 77,  .dy = 103, .seven = false},  // the gap to "8"
        {.dx = 78,  .dy = 103, .seven = false},
        {.dx = 62,  .dy = 95,  .seven = false},  // its top edge
        {.dx = 62,  .dy = 112, .seven = false},  // its bottom edge
        {.dx = 62,  .dy = 116, .seven = false},  // the gap to "4"
        {.dx = 42,  .dy = 103, .seven = false},  // between "MC" and "7"
        {.dx = 23,  .dy = 78,  .seven = false},  // the memory box
        {.dx = 100, .dy = 54,  .seven = false},  // the display
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        g.calcdigit = "0", g.calcwrite = 0, g.calctemp = "", g.calcop = "";
        tip_at(c.dx, c.dy);
        EXPECT_EQ(g.calcdigit, c.seven ? "7" : "0");
    }
}

// The key is hit 7 px above where it is drawn: a pointer (not its tip) in the
// bottom 7 px of the key's box has its tip below the key.
TEST_F(CalculatorWindow, APointerInTheBottomOfAKeyMissesIt) {
    h.press(x() + 62, y() + 95 + kKeyHeight - 3);
    EXPECT_EQ(g.calcdigit, "0");
    h.press(x() + 62, y() + 95 + kKeyHeight - 9);
    EXPECT_EQ(g.calcdigit, "7");
}

TEST_F(CalculatorWindow, ComputesByItsKeys) {
    keys({{kColumn1, kRow3}, {kColumn2, kRow3}, {kColumnOp, kRow4}, {kColumn3, kRow3}, {kColumnFn, kRow4}});
    EXPECT_EQ(g.calcdigit, "15");
    keys({{kColumn1, kRow1}, {kColumnOp, kRow1}, {kColumn2, kRow3}, {kColumnFn, kRow4}});
    EXPECT_EQ(g.calcdigit, "3.50");
}

TEST_F(CalculatorWindow, TheDisplayShowsTheEnginesTextEndingAtItsRight) {
    h.frame();
    PixelBox zero = display_text();
    ASSERT_FALSE(zero.empty());
    EXPECT_LE(zero.x2, 188);
    EXPECT_GE(zero.x1, 180);  // one narrow digit, at the right

    keys({{kColumn2, kRow2}, {kColumnOp, kRow1}, {kColumn1, kRow4}, {kColumnFn, kRow4}});
    ASSERT_EQ(g.calcdigit, "Cannot divide by zero.");
    h.frames(12);  // the press marks fade
    const PixelBox message = display_text();
    EXPECT_EQ(message.x2, zero.x2);
    EXPECT_GT(message.x1, 12);  // the whole message inside the field
    EXPECT_LT(message.x1, 120);

    key(kColumn1, kRow2);  // any key clears the message only
    EXPECT_EQ(g.calcdigit, "0");
}

TEST_F(CalculatorWindow, TheMemoryBoxStaysEmptyWhateverTheMemoryHolds) {
    h.frames(12);
    const int face = pixel(20, 78);
    keys({{kColumn2, kRow2}, {kColumnMemory, kRow3}});
    ASSERT_EQ(g.calcM, "5");
    h.frames(12);
    for (int dy = 72; dy <= 84; ++dy)
        for (int dx = 12; dx <= 34; ++dx) ASSERT_EQ(pixel(dx, dy), face) << dx << ", " << dy;
}

// A press on a key of a Calculator behind another window activates it and
// counts as the key.
TEST_F(CalculatorWindow, AKeyPressedOnAnInactiveCalculatorActivatesItAndCounts) {
    open_at(2, 300, 200, 150, 100);  // My Computer, away from the keys
    ASSERT_EQ(g.JXPWactive, 2);
    key(kColumn1, kRow1);
    EXPECT_EQ(g.JXPWactive, kCalculator);
    EXPECT_EQ(g.calcdigit, "7");
}

}  // namespace
}  // namespace rd::test
