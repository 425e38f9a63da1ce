// The NT 4.0 Clock at fixed times: the hands drawn where the time puts them,
// and the Settings label.
#include "nt4/programs/clock.h"

#include <gtest/gtest.h>

#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/desktop_nt4.h"
#include "platform/services.h"

namespace rd::test {
namespace {

struct ClockNt4 : DesktopNt4 {
    int x0() const { return g.W31PX[kClockWindowNt4]; }
    int y0() const { return g.W31PY[kClockWindowNt4]; }
    int teal_at(int dx, int dy) const { return colour(x0() + 72 + dx, y0() + 100 + dy) == 8684032 ? 1 : 0; }
};

// At 3:00 the hour hand points right and the minute hand up; at 9:30 the
// minute hand points down and the hour hand a little past nine.
TEST_F(ClockNt4, TheAnalogHandsStandWhereTheTimeSays) {
    g.J31clockm = 1;
    g.J31clockss = 0;
    g.clock.set_fixed(make_date(2026, 3, 5, 3, 0, 0));
    open(kClockWindowNt4);
    EXPECT_EQ(teal_at(18, 0), 1) << "hour hand at three";
    EXPECT_EQ(teal_at(0, -30), 1) << "minute hand at twelve";
    EXPECT_EQ(teal_at(0, 30), 0);
    EXPECT_EQ(teal_at(-18, 0), 0);
    g.clock.set_fixed(make_date(2026, 3, 5, 9, 30, 0));
    h.frame();
    EXPECT_EQ(teal_at(0, 30), 1) << "minute hand at six";
    EXPECT_EQ(teal_at(-14, -3), 1) << "hour hand past nine";
    EXPECT_EQ(teal_at(18, 0), 0);
}

TEST_F(ClockNt4, TheDigitalFaceWritesTheTimeAndTheSettingsLabelOpensItsMenu) {
    g.J31clockm = 0;
    g.clock.set_fixed(make_date(2026, 3, 5, 13, 5, 9));
    open(kClockWindowNt4);
    int black = 0;
    for (int x = 24; x < 120; ++x)
        for (int y = 79; y < 99; ++y) black += colour(x0() + x, y0() + y) == 0 ? 1 : 0;
    EXPECT_GT(black, 40) << "the time's digits";
    h.click(x0() + 30, y0() + 30);
    EXPECT_EQ(g.JXPOPENMENU, 10);
}

}  // namespace
}  // namespace rd::test
