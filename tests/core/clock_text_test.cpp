// The Clock program's rules at fixed times: the hour hand's position and the
// digital texts.
#include "core/clock_text.h"

#include <gtest/gtest.h>

#include "platform/services.h"

namespace rd::test {
namespace {

// The position is five per hour on a twelve-hour dial plus one per twelve minutes, but the step
// comes a minute after each multiple of twelve: 3:12 is still 15 and 3:13 is 16. For 15:25 it is 3
// * 5 + 2 = 17.
TEST(ClockHands, TheHourHandStepsFiveAnHourAndOnePerTwelveMinutes) {
    struct Case {
        int hour, minute, position;
    };
    const Case cases[] = {{3, 12, 15}, {3, 13, 16}, {0, 0, 0}, {12, 0, 0}, {12, 59, 4},
                          {15, 25, 17}, {23, 59, 59}, {9, 48, 48}, {9, 49, 49}};
    for (const Case& c : cases) EXPECT_EQ(hour_hand_position(c.hour, c.minute), c.position) << c.hour << ":" << c.minute;
}

// Only minutes and seconds are padded to two digits. Midnight reads 0 while noon reads 12, and the
// year loses its leading zero, so 2005 ends as 5.
TEST(ClockTexts, TheTimeAndDateReadAsTheClockWritesThem) {
    struct Case {
        DateTime t;
        bool seconds;
        const char* time;
        const char* date;
    };
    const Case cases[] = {
        {make_date(2026, 3, 5, 0, 30, 0), true, "0:30:00 AM", "3/5/26"},
        {make_date(2026, 3, 5, 12, 0, 0), false, "12:00 PM", "3/5/26"},
        {make_date(2005, 11, 21, 13, 5, 9), true, "1:05:09 PM", "11/21/5"},
        {make_date(2010, 1, 1, 9, 5, 7), true, "9:05:07 AM", "1/1/10"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clock_time_text(c.t, c.seconds), c.time);
        EXPECT_EQ(clock_date_text(c.t), c.date);
    }
}

}  // namespace
}  // namespace rd::test
