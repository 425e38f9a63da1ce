// The wizard's pages each show their heading above their text: nothing else
// of a page is drawn in the heading's band.
#include "nt4/setup/wizard_parts.h"

#include <gtest/gtest.h>

#include "support/harness.h"
#include "support/nt4_setup.h"
#include "support/pixels.h"

namespace rd::test {
namespace {

struct HeadingPlace {
    double step;
    int clock;  // step 4 shows its page from clock 101
    int x;      // the heading's left, inside the window
};
constexpr HeadingPlace kHeadings[] = {
    {.step = 3, .clock = 0, .x = 151},   {.step = 4, .clock = 150, .x = 151}, {.step = 5, .clock = 0, .x = 151},
    {.step = 7, .clock = 0, .x = 151},   {.step = 8, .clock = 0, .x = 151},   {.step = 9, .clock = 0, .x = 151},
    {.step = 10, .clock = 0, .x = 151},  {.step = 11, .clock = 0, .x = 151},  {.step = 12, .clock = 0, .x = 57},
};

TEST(WizardHeadings, EachPageShowsItsHeading) {
    for (const HeadingPlace& p : kHeadings) {
        Harness h;
        nt4_setup_at(h, p.step);
        h.g.global._bios_time = p.clock;
        h.frames(2);
        const int x = h.g.W31PX[0] + p.x, y = h.g.W31PY[0] + 35;
        EXPECT_GT(count_colour_in(h.g.cv.screen(), 0, x, y, x + 200, y + 18), 20) << p.step;
    }
}

// Before its page shows, step 4 is an empty outline: no heading yet.
TEST(WizardHeadings, ThePreparingPageHasNoHeadingBeforeItShows) {
    Harness h;
    nt4_setup_at(h, 4);
    h.frames(2);
    const int x = h.g.W31PX[0] + 151, y = h.g.W31PY[0] + 35;
    EXPECT_EQ(count_colour_in(h.g.cv.screen(), 0, x, y, x + 200, y + 18), 0);
}

}  // namespace
}  // namespace rd::test
