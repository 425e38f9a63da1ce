// Display Properties played through the frame function: the tab strip's
// boundaries, the page each tab shows, and the buttons that are only drawn.
#include <gtest/gtest.h>

#include <string>

#include "../shell/desktop95.h"

namespace rd::test {
namespace {

constexpr int kDisplay = 10;
constexpr int kUntouched = 9;  // no page: what a press that hits no tab leaves

struct DisplayProperties : Desktop95 {
    void SetUp() override {
        Desktop95::SetUp();
        open(kDisplay);
    }
    int page() const { return g.MULTIP[kDisplay].inum(); }
};

struct TabPress {
    int dx, dy;  // the pointer, from the window's corner
    int page;
};

// The tabs are hit strictly inside their boxes moved 7 px up (row 22..37):
// Background 7..61, Screen Saver 60..121, Appearance 120..176, Settings 175..214.
// clang-format off
constexpr TabPress kTabPresses[] = {
    {.dx = 6,   .dy = 20, .page = kUntouched},
    {.dx = 7,   .dy = 20, .page = kUntouched},
    {.dx = 8,   .dy = 20, .page = 0},
    {.dx = 60,  .dy = 20, .page = 0},
    {.dx = 61,  .dy = 20, .page = 1},
    {.dx = 120, .dy = 20, .page = 1},
    {.dx = 121, .dy = 20, .page = 2},
    {.dx = 175, .dy = 20, .page = 2},
    {.dx = 176, .dy = 20, .page = 3},
    {.dx = 213, .dy = 20, .page = 3},
    {.dx = 214, .dy = 20, .page = kUntouched},
    {.dx = 30,  .dy = 15, .page = kUntouched},
    {.dx = 30,  .dy = 16, .page = 0},
    {.dx = 30,  .dy = 29, .page = 0},
    {.dx = 30,  .dy = 30, .page = kUntouched},
};
// clang-format on

TEST_F(DisplayProperties, EachTabIsHitInsideItsBoxAndTheRightHandOneWins) {
    for (const TabPress& c : kTabPresses) {
        SCOPED_TRACE("pointer at +" + std::to_string(c.dx) + ", +" + std::to_string(c.dy));
        g.MULTIP[kDisplay].set(static_cast<double>(kUntouched));
        h.press(g.W31PX[kDisplay] + c.dx, g.W31PY[kDisplay] + c.dy);
        EXPECT_EQ(page(), c.page);
    }
}

// A tab pressed where it is drawn shows its page's own picture.
TEST_F(DisplayProperties, EachTabShowsItsPage) {
    struct Shown {
        int tab_x;  // the tab's caption, as drawn
        const char* picture;
        int x, y;
    };
    const Shown pages[] = {
        {.tab_x = 150, .picture = "J95app1", .x = 20, .y = 47},
        {.tab_x = 90, .picture = "J95scrstk1", .x = 39, .y = 256},
        {.tab_x = 195, .picture = "J95disprop2", .x = 96, .y = 60},
        {.tab_x = 30, .picture = "J95disprop1", .x = 82, .y = 45},
    };
    for (const Shown& p : pages) {
        SCOPED_TRACE(p.picture);
        h.click(g.W31PX[kDisplay] + p.tab_x, g.W31PY[kDisplay] + 29);
        h.move(470, 5);
        EXPECT_TRUE(shows(p.picture, 0, g.W31PX[kDisplay] + p.x, g.W31PY[kDisplay] + p.y));
    }
}

// The buttons are pictures: pressing them keeps the page and the window; the
// close box closes it, and the page it showed is there when it opens again.
TEST_F(DisplayProperties, ButtonsDoNothingAndTheCloseBoxCloses) {
    g.MULTIP[kDisplay].set(3.0);
    h.frame();
    struct Button {
        int x, y;
    };
    for (const Button& b : {Button{145, 320}, Button{206, 320}, Button{231, 291}}) {
        h.click(g.W31PX[kDisplay] + b.x, g.W31PY[kDisplay] + b.y);
        EXPECT_EQ(page(), 3);
        EXPECT_EQ(g.JXPWactive, kDisplay);
    }
    h.click(right(kDisplay) - 11, top(kDisplay) + 12);
    EXPECT_NE(g.JXPWactive, kDisplay);
    EXPECT_EQ(page(), 3);
}

}  // namespace
}  // namespace rd::test
