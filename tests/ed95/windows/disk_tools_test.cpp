// The disk tools played through the frame function: ScanDisk's check and its
// results, the defragmenter from its drive choice through the analysis and
// the run to 100 % with a pause and a stop, its timing by frames, what a
// finished run shows, and a run that a leftover screen counter cannot stall.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flows95.h"

namespace rd::test {
namespace {

// clang-format off
struct Box { int x, y, w; };
constexpr Box kScanStart    = {.x = 123, .y = 254, .w = 66};
constexpr Box kScanClose    = {.x = 195, .y = 254, .w = 66};
constexpr Box kSelectOk     = {.x = 94,  .y = 114, .w = 55};
constexpr Box kDefragStart  = {.x = 21,  .y = 107, .w = 57};
constexpr Box kDefragExit   = {.x = 217, .y = 107, .w = 57};
constexpr Box kStop         = {.x = 10,  .y = 91,  .w = 78};
constexpr Box kPause        = {.x = 102, .y = 91,  .w = 78};
constexpr Box kResume       = {.x = 19,  .y = 58,  .w = 55};
constexpr Box kDoneNo       = {.x = 122, .y = 64,  .w = 55};
constexpr int kScanResults = 4, kDefragDone = 18, kSelectDrive = 19, kStopQuestion = 20;
constexpr int kIdle = -1, kAnalysing = 0, kDialog = 1, kRunning = 2;
// clang-format on

struct DiskTools : Flows95 {
    void press(int w, const Box& b) { press_button(w, b.x, b.y, b.w); }
    int step() const { return g.MULTIP2[kDefragmenter].inum(); }

    // The defragmenter from its start command to the first frame of its run.
    void start_run() {
        J95MCBANK(g, 32);
        ASSERT_TRUE(host_shows(kSelectDrive));
        EXPECT_EQ(state(kDefragmenter), kIdle);
        press(kDialogHost, kSelectOk);
        ASSERT_EQ(state(kDefragmenter), kAnalysing);
        for (int f = 0; f < 60 && state(kDefragmenter) != kDialog; ++f) h.frame();
        ASSERT_EQ(state(kDefragmenter), kDialog);
        press(kDefragmenter, kDefragStart);
        ASSERT_EQ(state(kDefragmenter), kRunning);
    }
};

TEST_F(DiskTools, ScanDiskChecksTheDriveAndShowsItsResults) {
    J95MCBANK(g, 31);
    ASSERT_TRUE(is_open(kScanDisk));
    press(kScanDisk, kScanStart);
    EXPECT_EQ(state(kScanDisk), 1);
    h.frames(100);
    EXPECT_EQ(state(kScanDisk), 0);
    ASSERT_TRUE(host_shows(kScanResults));
    press_button(kDialogHost, 83, 218, 55);  // Close
    EXPECT_FALSE(is_open(kDialogHost));

    press(kScanDisk, kScanStart);
    press(kScanDisk, kScanClose);  // Cancel, in Close's place while checking
    EXPECT_EQ(state(kScanDisk), 0);
    h.frames(100);
    EXPECT_FALSE(is_open(kDialogHost));
    press(kScanDisk, kScanClose);
    EXPECT_FALSE(is_open(kScanDisk));
}

// The analysis: buttons live for 20 frames, greyed for 30, the dialog on the 51st.
TEST_F(DiskTools, TheAnalysisTakesFiftyFramesAndGreysItsButtons) {
    J95MCBANK(g, 32);
    J95PROGCLOSER(g, kDialogHost, kClose);
    g.MULTIP[kDefragmenter].set(static_cast<double>(kAnalysing));
    const auto stop_button = [this] {
        std::vector<uint32_t> px;
        const int x = g.W31PX[kDefragmenter] + kStop.x, y = g.W31PY[kDefragmenter] + kStop.y;
        for (int dy = 0; dy < 17; ++dy)
            for (int dx = 0; dx < kStop.w; ++dx) px.push_back(g.cv.screen().at(x + dx, y + dy));
        return px;
    };
    h.frames(20);
    const std::vector<uint32_t> live = stop_button();
    h.frame();
    EXPECT_NE(stop_button(), live);
    h.frames(29);
    EXPECT_EQ(state(kDefragmenter), kAnalysing);
    h.frame();
    EXPECT_EQ(state(kDefragmenter), kDialog);
    EXPECT_EQ(g.W31PX[kDefragmenter], 42);
    EXPECT_EQ(g.W31SX[kDefragmenter], 295);
}

// Timing of an unpaused run, by frames after the Start press.
TEST_F(DiskTools, TheRunStepsEveryTwentyFrames) {
    start_run();
    struct Case {
        int frames;  // painted frames of the run so far, the Start press's frame included
        int step;
        bool done;
    };
    // clang-format off
    const Case cases[] = {
        {.frames = 19,  .step = 0,  .done = false},
        {.frames = 20,  .step = 1,  .done = false},
        {.frames = 200, .step = 10, .done = false},
        {.frames = 500, .step = 25, .done = false},
        {.frames = 519, .step = 25, .done = false},
        {.frames = 520, .step = 51, .done = true},
    };
    // clang-format on
    int ran = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frames));
        h.frames(c.frames - ran);
        ran = c.frames;
        EXPECT_EQ(step(), c.step);
        EXPECT_EQ(host_shows(kDefragDone), c.done);
    }
    EXPECT_EQ(g.J95Pause, 1);
    // Resume after completion completes nothing again.
    J95PROGCLOSER(g, kDialogHost, kClose);
    g.JXPWactive = kDefragmenter;
    press(kDefragmenter, kPause);
    h.frames(60);
    EXPECT_EQ(step(), 51);
    EXPECT_FALSE(is_open(kDialogHost));
}

// A pause at 40 % holds the bar and the picture; Stop asks, Resume goes on,
// the run reaches 100 % and its question ends the defragmenter.
TEST_F(DiskTools, ARunWithAPauseAndAStopReachesItsEnd) {
    start_run();
    h.frames(199);
    ASSERT_EQ(step(), 10);
    press(kDefragmenter, kPause);
    const double picture = g.MULTIPSRCH[kDefragmenter].num();
    h.frames(300);
    EXPECT_EQ(step(), 10);
    EXPECT_EQ(g.MULTIPSRCH[kDefragmenter].num(), picture);
    press(kDefragmenter, kStop);
    ASSERT_TRUE(host_shows(kStopQuestion));
    press(kDialogHost, kResume);
    EXPECT_EQ(g.J95Pause, 0);
    for (int f = 0; f < 600 && !host_shows(kDefragDone); ++f) h.frame();
    ASSERT_TRUE(host_shows(kDefragDone));
    press(kDialogHost, kDoneNo);  // a new start
    EXPECT_TRUE(host_shows(kSelectDrive));
    EXPECT_EQ(state(kDefragmenter), kIdle);
    EXPECT_EQ(g.J95Pause, 0);
    press(kDialogHost, kSelectOk);
    for (int f = 0; f < 60 && state(kDefragmenter) != kDialog; ++f) h.frame();
    press(kDefragmenter, kDefragExit);
    EXPECT_FALSE(is_open(kDefragmenter));
}

// A finished run shows the full bar and 100, drawn as the last step is.
TEST_F(DiskTools, AFinishedRunShowsTheFullBar) {
    start_run();
    J95PROGCLOSER(g, kDialogHost, kClose);
    g.MULTIP2[kDefragmenter].set(25.0);
    g.J95Pause = 1;
    h.frames(12);
    const int x = g.W31PX[kDefragmenter], y = g.W31PY[kDefragmenter];
    std::vector<uint32_t> last_step;
    for (int py = y + 38; py < y + 70; ++py)
        for (int px = x + 76; px < x + 270; ++px) last_step.push_back(g.cv.screen().at(px, py));
    g.MULTIP2[kDefragmenter].set(51.0);
    h.frame();
    std::vector<uint32_t> finished;
    for (int py = y + 38; py < y + 70; ++py)
        for (int px = x + 76; px < x + 270; ++px) finished.push_back(g.cv.screen().at(px, py));
    EXPECT_EQ(finished, last_step);
}

// The run counts with a counter of its own: a value the controller's screens
// left in their scratch counter does not stall it.
TEST_F(DiskTools, ALeftoverScreenCounterDoesNotStallTheRun) {
    g.multipurposes = 57;
    g.multipurposes2 = 33;
    start_run();
    h.frames(19);
    EXPECT_EQ(step(), 1);
}

}  // namespace
}  // namespace rd::test
