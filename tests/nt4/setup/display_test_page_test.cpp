// The date and time sheet and the display sheet with its chain of boxes: each
// press as a table (the phase before, the pointer's tip on the control, where
// it leads), and the test that must be seen before OK is taken.
#include "nt4/setup/display_test_page.h"

#include <gtest/gtest.h>

#include "core/hit_test.h"
#include "nt4/setup/date_time_page.h"
#include "platform/rect.h"
#include "support/harness.h"
#include "support/nt4_setup.h"

namespace rd::test {
namespace {

struct DisplayPages : ::testing::Test {
    Harness h;
    Game& g = h.g;

    void at(double step, int phase = 0, int tested = 0, int sub = 0, int clock = 0) {
        nt4_setup_at(h, step);
        g.MULTIP[0].set(static_cast<double>(phase));
        g.multipurposes = tested;
        g.multipurposes2 = sub;
        g.global._bios_time = clock;
        h.frame();
    }
    // The pointer's tip on the middle of the control a raw box answers for.
    void press(const Rect& box) { h.click((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2 + kRawControlDrop); }
    int phase() const { return static_cast<int>(g.MULTIP[0].num()); }
};

TEST_F(DisplayPages, TheDateAndTimeSheetClosesToTheDisplaySheet) {
    for (const Rect& close : {Rect{239, 299, 314, 322}, Rect{383, 0, 399, 10}}) {
        at(kDateTimeStepNt4);
        press({320, 299, 395, 322});  // "Cancel" is greyed
        EXPECT_EQ(g.global._fileloader, kDateTimeStepNt4);
        press(close);
        EXPECT_EQ(g.global._fileloader, kDisplayStepNt4);
        EXPECT_EQ(phase(), kDisplayDetected);
    }
}

// Entered with the clock at 50 (the web server's setup cancelled), the sheet
// still gets its focus once: no mark, "Close" the default.
TEST_F(DisplayPages, TheDateAndTimeFocusIsSetOncePerVisit) {
    at(kDateTimeStepNt4, 0, 0, 0, 50);
    EXPECT_EQ(g.tabIndex, -1);
    EXPECT_EQ(g.tabChoise, 0);
    g.tabIndex = 1;
    h.frames(3);
    EXPECT_EQ(g.tabIndex, 1);
}

struct SheetPress {
    int phase, tested, sub;
    Rect box;  // the raw box the control answers in
    double step;
    int phase_after, tested_after, sub_after;
};
// clang-format off
constexpr SheetPress kPresses[] = {
    {.phase = 0, .tested = 0, .sub = 0, .box = {208, 275, 271, 298}, .step = 36, .phase_after = 7, .tested_after = 0, .sub_after = 0},  // detected: OK
    {.phase = 0, .tested = 0, .sub = 0, .box = {370, 105, 386, 119}, .step = 36, .phase_after = 7, .tested_after = 0, .sub_after = 0},  //   close
    {.phase = 7, .tested = 0, .sub = 0, .box = {182, 427, 257, 450}, .step = 36, .phase_after = 1, .tested_after = 0, .sub_after = 0},  // OK, not tested
    {.phase = 7, .tested = 1, .sub = 0, .box = {182, 427, 257, 450}, .step = 37, .phase_after = 0, .tested_after = 0, .sub_after = 0},  // OK, tested
    {.phase = 7, .tested = 0, .sub = 0, .box = {167, 382, 280, 405}, .step = 36, .phase_after = 2, .tested_after = 0, .sub_after = 0},  // Test
    {.phase = 7, .tested = 0, .sub = 0, .box = {289, 382, 402, 405}, .step = 36, .phase_after = 8, .tested_after = 0, .sub_after = 0},  // Display Type...
    {.phase = 7, .tested = 0, .sub = 0, .box = {46, 382, 159, 405},  .step = 36, .phase_after = 9, .tested_after = 0, .sub_after = 0},  // List All Modes ...
    {.phase = 7, .tested = 0, .sub = 0, .box = {263, 427, 338, 450}, .step = 37, .phase_after = 0, .tested_after = 0, .sub_after = 0},  // Cancel
    {.phase = 7, .tested = 0, .sub = 0, .box = {407, 18, 423, 32},   .step = 37, .phase_after = 0, .tested_after = 0, .sub_after = 0},  // close
    {.phase = 7, .tested = 0, .sub = 0, .box = {322, 427, 397, 450}, .step = 36, .phase_after = 7, .tested_after = 0, .sub_after = 0},  // Apply, greyed
    {.phase = 1, .tested = 0, .sub = 0, .box = {378, 313, 419, 336}, .step = 36, .phase_after = 7, .tested_after = 0, .sub_after = 0},  // not tested: OK
    {.phase = 1, .tested = 0, .sub = 0, .box = {579, 236, 595, 250}, .step = 36, .phase_after = 7, .tested_after = 0, .sub_after = 0},  //   close
    {.phase = 2, .tested = 0, .sub = 0, .box = {359, 324, 401, 346}, .step = 36, .phase_after = 3, .tested_after = 0, .sub_after = 0},  // announcement: OK
    {.phase = 2, .tested = 0, .sub = 0, .box = {408, 324, 449, 346}, .step = 36, .phase_after = 7, .tested_after = 0, .sub_after = 0},  //   Cancel
    {.phase = 2, .tested = 0, .sub = 0, .box = {588, 234, 604, 248}, .step = 36, .phase_after = 7, .tested_after = 0, .sub_after = 0},  //   close
    {.phase = 4, .tested = 0, .sub = 0, .box = {356, 313, 397, 336}, .step = 36, .phase_after = 5, .tested_after = 0, .sub_after = 0},  // question: Yes
    {.phase = 4, .tested = 1, .sub = 0, .box = {404, 313, 445, 336}, .step = 36, .phase_after = 6, .tested_after = 1, .sub_after = 0},  //   No
    {.phase = 5, .tested = 0, .sub = 0, .box = {378, 313, 419, 336}, .step = 36, .phase_after = 7, .tested_after = 1, .sub_after = 0},  // save note: OK
    {.phase = 5, .tested = 0, .sub = 0, .box = {579, 236, 595, 250}, .step = 36, .phase_after = 7, .tested_after = 1, .sub_after = 0},  //   close
    {.phase = 6, .tested = 1, .sub = 0, .box = {378, 313, 419, 336}, .step = 36, .phase_after = 7, .tested_after = 0, .sub_after = 0},  // not visible: OK
    {.phase = 6, .tested = 1, .sub = 0, .box = {587, 236, 603, 250}, .step = 36, .phase_after = 7, .tested_after = 0, .sub_after = 0},  //   close
    {.phase = 8, .tested = 0, .sub = 0, .box = {379, 68, 395, 82},   .step = 36, .phase_after = 7, .tested_after = 0, .sub_after = 0},  // display type: close
    {.phase = 8, .tested = 0, .sub = 0, .box = {324, 94, 388, 118},  .step = 36, .phase_after = 7, .tested_after = 0, .sub_after = 0},  //   Cancel
    {.phase = 8, .tested = 0, .sub = 0, .box = {324, 130, 388, 154}, .step = 36, .phase_after = 8, .tested_after = 0, .sub_after = 1},  //   Detect
    {.phase = 8, .tested = 0, .sub = 0, .box = {243, 112, 307, 136}, .step = 36, .phase_after = 8, .tested_after = 0, .sub_after = 1},  //   Change
    {.phase = 8, .tested = 0, .sub = 1, .box = {366, 310, 409, 334}, .step = 36, .phase_after = 8, .tested_after = 0, .sub_after = 0},  // the driver dialog: OK
    {.phase = 8, .tested = 0, .sub = 1, .box = {602, 234, 618, 248}, .step = 36, .phase_after = 8, .tested_after = 0, .sub_after = 0},  //   close
    {.phase = 8, .tested = 0, .sub = 1, .box = {324, 94, 388, 118},  .step = 36, .phase_after = 8, .tested_after = 0, .sub_after = 1},  //   the box's Cancel under it
    {.phase = 9, .tested = 0, .sub = 2, .box = {295, 273, 359, 297}, .step = 36, .phase_after = 7, .tested_after = 0, .sub_after = 0},  // modes: Cancel
    {.phase = 9, .tested = 0, .sub = 2, .box = {47, 273, 111, 297},  .step = 36, .phase_after = 7, .tested_after = 0, .sub_after = 0},  //   OK
    {.phase = 9, .tested = 0, .sub = 2, .box = {350, 69, 366, 83},   .step = 36, .phase_after = 7, .tested_after = 0, .sub_after = 0},  //   close
    {.phase = 9, .tested = 0, .sub = 0, .box = {341, 222, 357, 238}, .step = 36, .phase_after = 9, .tested_after = 0, .sub_after = 1},  //   down
    {.phase = 9, .tested = 0, .sub = 3, .box = {341, 222, 357, 238}, .step = 36, .phase_after = 9, .tested_after = 0, .sub_after = 3},  //   down at the end
    {.phase = 9, .tested = 0, .sub = 2, .box = {341, 121, 357, 137}, .step = 36, .phase_after = 9, .tested_after = 0, .sub_after = 1},  //   up
    {.phase = 9, .tested = 0, .sub = 0, .box = {341, 121, 357, 137}, .step = 36, .phase_after = 9, .tested_after = 0, .sub_after = 0},  //   up at the top
};
// clang-format on

TEST_F(DisplayPages, EachPressOfTheChain) {
    for (const SheetPress& p : kPresses) {
        at(kDisplayStepNt4, p.phase, p.tested, p.sub, 101);
        press(p.box);
        const std::string where = std::to_string(p.phase) + " at " + std::to_string(p.box.x1) + "," + std::to_string(p.box.y1);
        EXPECT_EQ(g.global._fileloader, p.step) << where;
        EXPECT_EQ(phase(), p.phase_after) << where;
        EXPECT_EQ(g.multipurposes, p.tested_after) << where;
        EXPECT_EQ(g.multipurposes2, p.sub_after) << where;
    }
}

TEST_F(DisplayPages, TheFirstBoxIgnoresPressesForAHundredFrames) {
    at(kDisplayStepNt4);
    h.frames(97);
    press({208, 275, 271, 298});
    EXPECT_EQ(phase(), kDisplayDetected);
    h.frames(2);
    press({208, 275, 271, 298});
    EXPECT_EQ(phase(), kDisplaySheet);
    // Closed by the pointer, it leaves the sheet with no default button.
    h.frames(3);
    EXPECT_EQ(g.tabIndex, 0);
    EXPECT_EQ(g.tabChoise, 0);
}

// Test, OK, the bitmap until the clock passes 251, "Yes", the save note's OK:
// now the sheet's OK leads on. "No" after a good test clears it again.
TEST_F(DisplayPages, OKNeedsATestSeen) {
    at(kDisplayStepNt4, kDisplaySheet, 0, 0, 101);
    press({167, 382, 280, 405});
    h.frames(2);
    press({359, 324, 401, 346});
    EXPECT_EQ(phase(), kDisplayTestScreen);
    h.frames(140);
    EXPECT_EQ(phase(), kDisplayTestScreen);
    h.frames(20);
    ASSERT_EQ(phase(), kDisplayQuestion);
    h.frames(2);
    EXPECT_EQ(g.tabIndex, 1);  // "No" is the default
    EXPECT_EQ(g.tabChoise, 1);
    press({356, 313, 397, 336});
    h.frames(2);
    press({378, 313, 419, 336});
    EXPECT_EQ(g.multipurposes, 1);
    h.frames(2);
    press({182, 427, 257, 450});
    EXPECT_EQ(g.global._fileloader, 37);
}

TEST_F(DisplayPages, TheDisplayTypeBoxOpensWithCancelTheDefault) {
    at(kDisplayStepNt4, kDisplayType, 0, 0, 101);
    EXPECT_EQ(g.tabIndex, -1);
    EXPECT_EQ(g.tabChoise, 1);
    EXPECT_EQ(g.JXPWactive, 1);
    press({324, 130, 388, 154});
    h.frame();
    EXPECT_EQ(g.JXPWactive, 3);
    press({366, 310, 409, 334});
    h.frame();
    EXPECT_EQ(g.JXPWactive, 1);
    EXPECT_EQ(g.tabChoise, 1);
}

}  // namespace
}  // namespace rd::test
