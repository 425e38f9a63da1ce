// The opening pages of the graphical setup: their moves by the pointer, the
// steps that answer only after their timers, and the boxes answered before
// the page under them.
#include "nt4/setup/opening_pages.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace rd::test {

namespace {

struct OpeningPages : ::testing::Test {
    Harness h;
    Game& g = h.g;

    void SetUp() override {
        ASSERT_TRUE(h.start("nt4", StartMode::Install));
        // The text-mode setup, where the player picks drive and directory, is not played here. The
        // file names shown while copying are built from these two values.
        g.JNT4hddlet = "C";
        g.JNT4hddDir = "WINNT";
    }
    // Goes straight to a step with a given phase and box. The two frames run here count towards
    // the step's timer, so the timing checks below start two frames in.
    void at(double step, int phase = 0, int box = 0) {
        g.global._fileloader = step;
        g.global._bios_time = 0;
        g.MULTIP[0].set(static_cast<double>(phase));
        g.multipurposes = box;
        g.W31PX[0] = 143, g.W31PY[0] = 121, g.W31SX[0] = 514, g.W31SY[0] = 358;
        h.frames(2);
    }
};

// A row gives the state before a press and the state after it. Steps are doubles because 2.5 is
// one of them.
struct PressMove {
    double step;
    int phase;          // MULTIP[0] at step 2.5
    int box;            // multipurposes at step 5
    int x, y;           // raw press
    double to_step;
    int to_phase, to_box;
};

TEST_F(OpeningPages, PressesMoveTheSteps) {
    // With a name present, Next at step 5 goes on to step 7 instead of opening the error box.
    g.global._username = "Ada";
    // clang-format off
    const PressMove moves[] = {
        {.step = 2.5, .phase = 1, .box = 0, .x = 373, .y = 346, .to_step = 2.5, .to_phase = 2, .to_box = 0},
        {.step = 2.5, .phase = 1, .box = 0, .x = 420, .y = 346, .to_step = 2.5, .to_phase = 0, .to_box = 0},
        {.step = 2.5, .phase = 1, .box = 0, .x = 600, .y = 223, .to_step = 2.5, .to_phase = 0, .to_box = 0},
        {.step = 2.5, .phase = 2, .box = 0, .x = 740, .y = 405, .to_step = 2.5, .to_phase = 3, .to_box = 0},
        {.step = 2.5, .phase = 2, .box = 0, .x = 740, .y = 493, .to_step = 2.5, .to_phase = 0, .to_box = 0},
        {.step = 2.5, .phase = 2, .box = 0, .x = 740, .y = 460, .to_step = 2.5, .to_phase = 2, .to_box = 0},  // Browse... does nothing
        {.step = 3,   .phase = 0, .box = 0, .x = 400, .y = 445, .to_step = 4,   .to_phase = 0, .to_box = 0},
        {.step = 3,   .phase = 0, .box = 0, .x = 367, .y = 445, .to_step = 3,   .to_phase = 0, .to_box = 0},  // between the buttons
        {.step = 5,   .phase = 0, .box = 0, .x = 330, .y = 445, .to_step = 3,   .to_phase = 0, .to_box = 0},
        {.step = 5,   .phase = 0, .box = 0, .x = 400, .y = 445, .to_step = 7,   .to_phase = 0, .to_box = 0},
        {.step = 5,   .phase = 0, .box = 1, .x = 400, .y = 445, .to_step = 5,   .to_phase = 0, .to_box = 1},  // the box first
        {.step = 5,   .phase = 0, .box = 1, .x = 399, .y = 324, .to_step = 5,   .to_phase = 0, .to_box = 0},
        {.step = 5,   .phase = 0, .box = 1, .x = 560, .y = 243, .to_step = 5,   .to_phase = 0, .to_box = 0},
    };
    // clang-format on
    for (const PressMove& m : moves) {
        at(m.step, m.phase, m.box);
        // The coordinates are those of the pointer itself, not of its drawn tip, so they are
        // passed on without any shift.
        h.press(m.x, m.y);
        EXPECT_EQ(g.global._fileloader, m.to_step) << m.step << " " << m.x << "," << m.y;
        if (m.step == 2.5) {
            EXPECT_EQ(g.MULTIP[0].num(), m.to_phase) << m.x << "," << m.y;
        }
        // multipurposes is the error box only on step 5, so it is not compared when the press led
        // to another step.
        if (m.to_step == 5) {
            EXPECT_EQ(g.multipurposes, m.to_box) << m.x << "," << m.y;
        }
    }
}

// The whole way round: Next without a name opens the box, OK closes it, the field is pressed and
// typed into, and Next then leaves the page. The box must be closed first, since it takes the
// presses while it is up.
TEST_F(OpeningPages, NextWithoutANameShowsTheErrorBoxAndThenLetsANameThrough) {
    g.global._username = "";
    at(5);
    h.press(400, 445);
    EXPECT_EQ(g.multipurposes, 1);
    EXPECT_EQ(g.JXPWactive, 1);
    EXPECT_EQ(g.MULTIP[1].num(), kNameErrorBox);
    h.press(399, 324);
    h.press(400, 328);  // the name field takes the focus
    h.type("Ada Lovelace");
    EXPECT_EQ(g.global._username, "Ada Lovelace");
    h.press(400, 445);
    EXPECT_EQ(g.global._fileloader, 7);
    EXPECT_EQ(g.mecolor, 0);
}

// Each timer is checked from both sides, a little before and a little after it runs out. Counting
// the two frames of the helper, the wait for the disk box still stands at 25 frames and is over at
// 27; copying still runs at 292 and is done at 295; step 4 lasts past 468 and has ended by 471.
TEST_F(OpeningPages, TimedStepsAnswerOnlyAfterTheirTime) {
    at(2.5);
    h.frames(23);
    EXPECT_EQ(g.MULTIP[0].num(), kCopyPhaseWaiting);
    h.frames(2);
    EXPECT_EQ(g.MULTIP[0].num(), kCopyPhaseInsert);
    EXPECT_EQ(g.MULTIP[1].num(), kInsertDiskBox);

    at(2.5, kCopyPhaseCopying);
    h.frames(290);
    EXPECT_EQ(g.global._fileloader, 2.5);
    EXPECT_EQ(g.NT4file, "C:\\WINNT\\System32\\WINSPOOL.DRV");
    h.frames(3);
    EXPECT_EQ(g.global._fileloader, 3);
    EXPECT_EQ(g.W31PX[0], 143);
    EXPECT_EQ(g.W31SX[0], 514);

    at(4);
    h.frames(466);
    EXPECT_EQ(g.global._fileloader, 4);
    h.frames(3);
    EXPECT_EQ(g.global._fileloader, 5);
}

// The page texts are laid out for lines 15 px apart: each field's label ends
// in the 15 rows just above it, not hidden under the field.
TEST_F(OpeningPages, TheNamePageShowsEachLabelJustAboveItsField) {
    // The field positions count from the wizard's corner. For the field at 206 the rows searched
    // are 312 to 326 on the screen. The mask leaves the top byte of a pixel out, so black is
    // recognised by its colour alone, and a single black pixel is enough to show that the label is
    // not covered.
    at(5);
    const Bitmap& screen = g.cv.screen();
    for (int field_y : {206, 251}) {
        int inked = 0;
        for (int y = field_y - 15; y < field_y; ++y)
            for (int x = 152; x < 230; ++x)
                inked += (screen.row(g.W31PY[0] + y)[g.W31PX[0] + x] & 0xFFFFFFu) == 0;
        EXPECT_GT(inked, 0) << "no label above the field at y " << field_y;
    }
}

}  // namespace
}  // namespace rd::test
