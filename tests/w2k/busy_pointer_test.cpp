// 2000's pointer: the hourglass while the machine works, the arrow while the
// player is asked.
#include "w2k/busy_pointer.h"

#include <gtest/gtest.h>

#include "family/classic/text_setup/text_setup.h"
#include "support/harness.h"
#include "w2k/steps.h"

namespace rd::test {
namespace {

TEST(BusyPointer2000, TheHourglassShowsWhereThePlayerWaits) {
    struct Case {
        int level;
        double step;
        // Goes into multipurposes. The first two rows share level and step and differ only here,
        // so copying must give 1 and the licence 0; rows at other steps leave it 0.
        int text_screen;
        int busy;
    };
    // clang-format off
    const Case cases[] = {
        {kSetupLevel2000,  kTextModeStep2000,     kTextCopying,  1},
        {kSetupLevel2000,  kTextModeStep2000,     kTextLicence,  0},
        {kSetupLevel2000,  kSetupRestartStep2000, 0,             1},
        {kSetupLevel2000,  4,                     0,             1},  // a timed page
        {kSetupLevel2000,  5,                     0,             0},
        {kSetupLevel2000,  kCompletingStep2000,   0,             0},
        {kSystemLevel2000, kStartingStep2000,     0,             1},
        {kSystemLevel2000, kDesktopStep2000,      0,             0},
        {kSystemLevel2000, kShuttingDownStep2000, 0,             1},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A new machine for each row, so a _busy of 1 left by one row can't pass for the next
        // row's result.
        Harness h;
        ASSERT_TRUE(h.start("2000", StartMode::Install));
        // The state is written straight in after the start, and the pointer is set with no frame
        // run between, so nothing moves the step on before the check.
        h.g.global.level = c.level;
        h.g.global._fileloader = c.step;
        h.g.multipurposes = c.text_screen;
        set_busy_pointer_2000(h.g);
        EXPECT_EQ(h.g.global._busy, c.busy) << c.level << "/" << c.step;
    }
}

}  // namespace
}  // namespace rd::test
