// The one geometry loop through each edition's rows: a window gets its row's
// rectangle and hidden flag, every window of a shared row gets the same one,
// and a window without a row keeps what it had.
#include "core/default_geometry.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "ed95/shell/geometry.h"
#include "nt4/desktop/geometry.h"
#include "xp/shell/geometry.h"

namespace rd::test {
namespace {

constexpr int kUntouched = -7;  // what the test left in a window without a row

struct GeometryCase {
    const char* edition;
    void (*defaults)(Game& g);
    int w;
    int x, y, sx, sy, hidden;
};

// clang-format off
constexpr GeometryCase kCases[] = {
    {"95",  J95PROGRAMS,  0,  49,  34,  360, 249, 0},
    {"95",  J95PROGRAMS,  11, 62,  31,  212, 220, 0},  // first of 11..12
    {"95",  J95PROGRAMS,  12, 62,  31,  212, 220, 0},  // last of 11..12
    {"95",  J95PROGRAMS,  13, 79,  58,  465, 320, 0},  // one past it: its own row
    {"95",  J95PROGRAMS,  31, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched},
    {"95",  J95PROGRAMS,  37, 0,   10,  480, 320, 0},  // last of 35..37
    {"95",  J95PROGRAMS,  38, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched},
    {"95",  J95PROGRAMS,  64, 0,   0,   393, 290, 0},  // the last row
    {"95",  J95PROGRAMS,  65, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched},
    {"nt4", JNT4PROGRAMS, 0,  209, 240, 382, 119, 0},
    {"nt4", JNT4PROGRAMS, 31, 150, 240, 500, 119, 1},  // the last row, then closed with the listed ones
    {"xp",  JXPROGRAMS,   0,  4,   2,   450, 342, 1},
    {"xp",  JXPROGRAMS,   33, 4,   2,   300, 325, 1},
};
// clang-format on

TEST(DefaultGeometry, EachEditionsRowsPlaceItsWindows) {
    for (const GeometryCase& c : kCases) {
        SCOPED_TRACE(std::string(c.edition) + " window " + std::to_string(c.w));
        Game g(1);
        g.W31PX[c.w] = g.W31PY[c.w] = g.W31SX[c.w] = g.W31SY[c.w] = g.W31MZ[c.w] = kUntouched;
        c.defaults(g);
        EXPECT_EQ(g.W31PX[c.w], c.x);
        EXPECT_EQ(g.W31PY[c.w], c.y);
        EXPECT_EQ(g.W31SX[c.w], c.sx);
        EXPECT_EQ(g.W31SY[c.w], c.sy);
        EXPECT_EQ(g.W31MZ[c.w], c.hidden);
    }
}

}  // namespace
}  // namespace rd::test
