// The wait box's line by variant and time, and what the box draws through
// the frame: its banner and a bar that runs only while the box is drawn.
#include "w2k/start/wait_box.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "support/screen_checks.h"
#include "w2k/frame/descriptor.h"
#include "w2k/frame/geometry.h"
#include "w2k/frame/window_frame.h"

namespace rd::test {
namespace {

TEST(WaitBox2000, TheLineFollowsTheVariantAndTheTime) {
    struct Case {
        int variant, t;
        std::string_view text;
    };
    // clang-format off
    const Case cases[] = {
        {kStartingBox2000,     0,    "Starting Windows..."},
        {kStartingBox2000,     149,  "Starting Windows..."},
        {kStartingBox2000,     150,  "Loading your personal settings..."},
        {kStartingBox2000,     249,  "Loading your personal settings..."},
        {kStartingBox2000,     250,  "Applying your personal settings..."},
        {kStartingBox2000,     9000, "Applying your personal settings..."},
        {kShuttingDownBox2000, 149,  "Saving your settings..."},
        {kShuttingDownBox2000, 150,  "Windows is shutting down..."},
        {kShuttingDownBox2000, 250,  "Windows is shutting down..."},
        {kErrorBox2000,        0,    ""},
        {3,                    200,  ""},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(wait_box_text(c.variant, c.t), c.text) << c.variant << " at " << c.t;
}

TEST(WaitBox2000, TheBoxDrawsItsBannerAndRunsItsBarOnlyWhileDrawn) {
    struct Case {
        double variant;
        int hidden;
        bool banner;
        int bar_after;  // multipurposes after one draw from 0
    };
    for (const Case& c : {Case{1, 0, true, 8}, Case{2, 0, true, 8}, Case{1, 1, false, 0}, Case{0, 0, false, 0}}) {
        Game g(1);
        g.cv.resize_screen(800, 600);
        J2KPROGRAMS(g);
        g.W31MZ[kSmallBox2000] = c.hidden;
        g.MULTIP[kSmallBox2000].set(c.variant);
        g.global.level = 9;
        J2KWC(g, kSmallBox2000);
        EXPECT_EQ(sprite_shows(g, "J2000logon1", 0, 191 + 4, 228 + 22), c.banner) << c.variant << " " << c.hidden;
        EXPECT_EQ(g.multipurposes, c.bar_after) << c.variant << " " << c.hidden;
    }
}

}  // namespace
}  // namespace rd::test
