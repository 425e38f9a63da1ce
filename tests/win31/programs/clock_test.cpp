/*
 * Paints the clock at fixed times and checks the picture, either at single pixels along the hour
 * hand or by comparing two paintings that differ in one setting. J31clockm picks the face, 1 for
 * analog and 0 for digital, while J31clockss and J31clocksd switch the seconds and the date.
 */
#include "win31/programs/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/game.h"
#include "core/reset.h"
#include "support/pixels.h"
#include "win31/windows/window_operations.h"

namespace rd {
namespace {

using test::box_of_differences;
using test::colour_at;

constexpr int kBackdrop = 255;
constexpr int kX = 125, kY = 53;  // where every opening puts the window
constexpr int kTeal = 8684032;   // the hands' fill

struct Win31Clock : ::testing::Test {
    Game g{1};
    void SetUp() override {
        resetvar(g, 0);
        g.cv.resize_screen(480, 360);
        exec_J31(g, 2, 9);
    }
    // Clears first, so hands from an earlier painting cannot be counted, and returns the picture
    // by value so it can be held while the next is painted.
    Bitmap drawn() {
        g.cv.clear(kBackdrop);
        paint_clock31(g);
        return g.cv.screen();
    }
    // Whether a hand's teal lies `radius` px from the pivot towards `steps`
    // minutes of the dial.
    bool teal_towards(int cx, int cy, int steps, double radius) {
        // Six degrees a step, clockwise from the top. Screen y grows downwards, hence the minus
        // for the cosine: 15 steps at radius 20 is 20 px right of the pivot.
        const double a = steps * 6 * std::numbers::pi / 180;
        const int x = cx + static_cast<int>(std::lround(radius * std::sin(a)));
        const int y = cy - static_cast<int>(std::lround(radius * std::cos(a)));
        return colour_at(g.cv.screen(), x, y) == kTeal;
    }
};

TEST_F(Win31Clock, TheHourHandPointsWhereTheHourAndMinuteSayAtBothSizes) {
    g.J31clockm = 1;
    g.J31clockss = 0;
    // clang-format off
    constexpr struct { int hour, minute, position; } kTimes[] = {{9, 30, 47}, {15, 49, 19}, {9, 12, 45}};
    // clang-format on
    for (const auto& t : kTimes) {
        g.clock.set_fixed(make_date(2026, 3, 5, t.hour, t.minute, 0));
        drawn();
        EXPECT_TRUE(teal_towards(kX + 103, kY + 125, t.position, 20)) << t.hour << ":" << t.minute;
        // A quarter turn further on there must be no teal, or a dial filled with it would pass
        // too.
        EXPECT_FALSE(teal_towards(kX + 103, kY + 125, (t.position + 15) % 60, 20)) << t.hour << ":" << t.minute;
    }
    // The time is still 9:12 from the last case, so 45 is expected again, now around 238, 195.
    J31maximize(g, 1);
    drawn();
    EXPECT_TRUE(teal_towards(-5 + 243, -5 + 200, 45, 30));
}

TEST_F(Win31Clock, TheDateStandsInTheTitleOnlyOnTheAnalogFace) {
    g.clock.set_fixed(make_date(2026, 3, 5, 0, 7, 5));
    const auto title_changes = [&](int clockm) {
        g.J31clockm = clockm;
        g.J31clocksd = 1;
        const Bitmap with_date = drawn();
        g.J31clocksd = 0;
        const Bitmap without = drawn();
        const test::PixelBox changed = box_of_differences(with_date, without);
        // Only a change that starts in the window's top 19 pixels counts as the title; one further
        // down, in the face, does not.
        return !changed.empty() && changed.y1 < kY + 19;
    };
    EXPECT_TRUE(title_changes(1));
    EXPECT_FALSE(title_changes(0));
}

TEST_F(Win31Clock, SecondsOffDropsTheSecondHandAndTheSecondsField) {
    g.clock.set_fixed(make_date(2026, 3, 5, 0, 7, 5));
    for (int face : {0, 1}) {
        g.J31clockm = face;
        g.J31clockss = 1;
        const Bitmap with_seconds = drawn();
        g.J31clockss = 0;
        EXPECT_FALSE(box_of_differences(with_seconds, drawn()).empty()) << face;
    }
}

}  // namespace
}  // namespace rd
