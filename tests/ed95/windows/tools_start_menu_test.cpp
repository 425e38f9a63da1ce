// The Calculator, the MS-DOS Prompt and Paint opened the way a player opens
// them: Start, Programs, Accessories, the program's row.
#include <gtest/gtest.h>

#include <string>

#include "support/pixels.h"
#include "../shell/desktop95.h"

namespace rd::test {
namespace {

// Where the pointer rests on the way (raw positions; menu rows are hit 8 px up).
constexpr int kStartX = 28, kStartY = 340;
constexpr int kProgramsX = 80, kProgramsY = 82;
constexpr int kLevel2X = 200, kLevel3X = 370, kFirstRowY = 73, kRowPitch = 17;

struct Opening {
    const char* name;
    bool in_accessories;
    int row;          // in Accessories, or else in Programs
    int window;
    int dx, dy;       // a pixel of the window's own contents
    int colour;
};

// clang-format off
constexpr Opening kOpenings[] = {
    {.name = "Calculator",    .in_accessories = true,  .row = 4, .window = 14, .dx = 100, .dy = 54,  .colour = 16777215},
    {.name = "Paint",         .in_accessories = true,  .row = 8, .window = 17, .dx = 200, .dy = 100, .colour = 16777215},
    {.name = "MS-DOS Prompt", .in_accessories = false, .row = 7, .window = 15, .dx = 200, .dy = 200, .colour = 0},
};
// clang-format on

TEST_F(Desktop95, TheToolsOpenFromTheStartMenu) {
    for (const Opening& o : kOpenings) {
        SCOPED_TRACE(o.name);
        h.press(kStartX, kStartY);
        ASSERT_EQ(g.global._program, 1);
        h.move(kProgramsX, kProgramsY);
        const int y = kFirstRowY + o.row * kRowPitch;
        if (o.in_accessories) {
            h.move(kLevel2X, kFirstRowY);
            h.move(kLevel3X, y);
            h.press(kLevel3X, y);
        } else {
            h.move(kLevel2X, y);
            h.press(kLevel2X, y);
        }
        ASSERT_EQ(g.JXPWactive, o.window);
        EXPECT_EQ(g.global._program, 0);
        h.move(470, 320);
        h.frames(12);
        EXPECT_EQ(colour_at(g.cv.screen(), g.W31PX[o.window] + o.dx, g.W31PY[o.window] + o.dy), o.colour);
    }
}

}  // namespace
}  // namespace rd::test
