#include "core/frame.h"

#include <gtest/gtest.h>

#include "core/editions.h"
#include "core/pointer.h"
#include "core/screens.h"
#include "core/screens/machine_table.h"
#include "ed95/shell/descriptor.h"
#include "ed95/shell/lifecycle.h"
#include "support/harness.h"
#include "support/pixels.h"
#include "support/start95.h"
#include "support/recording_edition.h"

namespace rd {
namespace {

using test::calls;
using test::calls_of;

struct FrameLoop : ::testing::Test {
    test::Harness h;
    void SetUp() override {
        calls.clear();
        h.start(test::kRecordingEdition, StartMode::Boot);
    }
};

TEST_F(FrameLoop, StepClockAdvancesOncePerFrameAndStandsWhilePaused) {
    h.g.global._bios_time = 0;
    h.frames(3);
    EXPECT_EQ(h.g.global._bios_time, 3);
    h.g.global._bios_paused = 3;  // a box holds the step
    h.frames(40);
    EXPECT_EQ(h.g.global._bios_time, 3);
    h.g.global._bios_paused = 0;
    h.frame();
    EXPECT_EQ(h.g.global._bios_time, 4);
}

TEST_F(FrameLoop, CaretCyclesWithTheVisibleHalfUpToTen) {
    h.g._gif = 0;
    int shown = 0;
    for (int i = 0; i < kCaretCycle; ++i) {
        h.frame();
        EXPECT_EQ(h.g.inp == "|", h.g._gif <= kCaretShownUpTo) << "frame " << i;
        shown += h.g.inp == "|";
    }
    EXPECT_EQ(h.g._gif, 0);  // one whole cycle
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, kCaretCycle);
}

TEST_F(FrameLoop, PointerIsCopiedEveryFrameAndPressesSeeIt) {
    h.move(123, 45);
    EXPECT_EQ(h.g.global._posX, 123);
    EXPECT_EQ(h.g.global._posY, 45);
}

TEST_F(FrameLoop, DrawingOrderPutsTheActiveWindowLastAndEveryPainterRunsOnce) {
    Game& g = h.g;
    g.PROGACTIVITY[0] = 3, g.PROGACTIVITY[1] = 5, g.PROGACTIVITY[2] = 7;
    g.JXProgactmax = 3;
    g.JXPWactive = 5;
    g.J31pmain[0] = 3, g.J31pmain[1] = 5;
    g.global._program = 1;
    g.JXPOPENMENU = 2, g.JXPOPENMENU2 = 900, g.JXPOPENMENU3 = 0;
    calls.clear();
    h.frame();
    const std::vector<std::string> expected{
        "screen",   "window 3", "window 7",   "window 5", "taskbar", "button 3 slot 0",
        "button 5 slot 1", "start menu", "menu 2", "menu 900",
    };
    const auto got = calls_of({"screen", "window", "taskbar", "button", "start", "menu"});
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(got[i].starts_with(expected[i])) << got[i];
}

TEST_F(FrameLoop, AWindowMadeActiveWithoutBeingListedIsDrawnOnce) {
    h.g.JXPWactive = 12;  // as the debug menu does
    calls.clear();
    h.frame();
    EXPECT_EQ(calls_of({"window"}), std::vector<std::string>{"window 12"});
}

TEST_F(FrameLoop, WindowsAreDrawnOnlyInTheDesktopPhase) {
    h.g.PROGACTIVITY[0] = 2;
    h.g.JXProgactmax = 1;
    h.g.global.level = 9;
    calls.clear();
    h.frame();
    EXPECT_TRUE(calls_of({"window"}).empty());
}

TEST_F(FrameLoop, APhaseThatTakesOverTheScreenShowsNoDesktopChrome) {
    struct Case {
        const char* phase;
        int level, step;
    };
    const Case cases[] = {
        {.phase = "the desktop's level, another step", .level = 10, .step = 4},
        {.phase = "another level, the desktop's step", .level = 9, .step = 3},
        {.phase = "the setup", .level = 4, .step = 0},
    };
    for (const Case& c : cases) {
        Game& g = h.g;
        g.PROGACTIVITY[0] = 3, g.JXProgactmax = 1, g.JXPWactive = 3;
        g.J31pmain[0] = 3;
        g.global._program = 1;
        g.JXPOPENMENU = 2;
        g.global.level = c.level, g.global._fileloader = c.step;
        calls.clear();
        h.frame();
        EXPECT_EQ(calls_of({"screen", "window", "taskbar", "button", "start", "menu"}),
                  std::vector<std::string>{"screen"})
            << c.phase;
    }
}

// The 95 shut-down screens with windows open look as they do with none.
TEST(ShutDownScreens, ShowNoTaskbarButtonsOverThem) {
    const auto shut_down = [](test::Harness& h, bool with_windows) {
        boot_95_desktop(h);
        if (with_windows)
            for (int w : {15, 2, 14}) J95PROGOPENER(h.g, w);
        h.frames(2);
        h.press(28, 340);  // Start
        h.frames(2);
        h.press(80, 315);  // Shut Down...
        h.frames(2);
        h.press(200, 230);  // Yes
        h.frames(2);
    };
    test::Harness open, none;
    shut_down(open, true);
    shut_down(none, false);
    for (const char* screen : {"Please wait while your computer shuts down.", "It's now safe ..."}) {
        ASSERT_FALSE(in_desktop_phase(open.g)) << screen;
        ASSERT_NE(open.g.J31pmain[0], -1) << screen;  // the windows still have their slots
        const Bitmap& a = open.g.cv.screen();
        const Bitmap& b = none.g.cv.screen();
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) differing += a.at(x, y) != b.at(x, y);
        EXPECT_EQ(differing, 0) << screen;
        open.frames(150);
        none.frames(150);
    }
}

// Twenty 95 windows make their taskbar buttons 16 px wide: each button's icon
// and title stay on its face and leave its edges and the gaps alone.
TEST(TaskbarButtons95, TwentyNarrowButtonsKeepTheirContentsOnTheirFaces) {
    test::Harness h;
    boot_95_desktop(h);
    for (int w = 1; w < kWindows && h.g.J31pmain[19] == -1; ++w) {
        J95WEXT(h.g, w);
        if (h.g.XPTOBAR == 1) J95PROGOPENER(h.g, w);  // a window with a taskbar button
    }
    ASSERT_NE(h.g.J31pmain[19], -1);
    h.move(240, 100);
    const EditionRoles& e = *h.g.edition;
    const int width = taskbar_button_width(e.taskbar, 20), y = e.taskbar.y, height = e.taskbar.height;
    const Bitmap& s = h.g.cv.screen();
    // Each of these columns is one colour down the button's middle rows: a
    // button's two edges on either side, and the gap after it.
    int broken = 0;
    for (int slot = 0; slot < 20; ++slot) {
        const int x = e.taskbar.x + slot * (width + e.taskbar.gap);
        for (int col : {x, x + 1, x + width - 2, x + width - 1, x + width, x + width + e.taskbar.gap - 1})
            for (int row = y + 2; row < y + height - 2; ++row)
                broken += test::colour_at(s, col, row) != test::colour_at(s, col, y + 2);
    }
    EXPECT_EQ(broken, 0);
}

TEST_F(FrameLoop, TaskbarButtonsShareOneWidthFromTheCaptionCuts) {
    for (int i = 0; i < 4; ++i) h.g.J31pmain[i] = 10 + i;
    calls.clear();
    h.frame();
    // Four buttons in 330 px with 3 px gaps: 67 px each (84 does not fit).
    EXPECT_EQ(calls_of({"button"}), (std::vector<std::string>{
                                         "button 10 slot 0 at 60,338 67x20",
                                         "button 11 slot 1 at 130,338 67x20",
                                         "button 12 slot 2 at 200,338 67x20",
                                         "button 13 slot 3 at 270,338 67x20",
                                     }));
    const TaskbarLayout l = test::kRecordingEdition.taskbar;
    EXPECT_EQ(taskbar_button_width(l, 1), 121);
    EXPECT_EQ(taskbar_button_width(l, 3), 101);
    EXPECT_EQ(taskbar_button_width(l, 4), 67);
    EXPECT_EQ(taskbar_button_width(l, 20), 13);
}

TEST_F(FrameLoop, TooltipShowsOnlyInFramesWhosePaintersArmIt) {
    Game& g = h.g;
    g.nvdrwttvar = 1, g.nvdrwttpx = 40, g.nvdrwttpy = 40, g.nvdrwttxt = "Calculator";
    h.frame();  // armed before the frame: cleared before the painters, so not drawn
    EXPECT_EQ(g.nvdrwttvar, 0);
    EXPECT_EQ(test::count_colour(g.cv.screen(), 14024703), 0);

    // The shared painter itself: 5 px per character plus 7 by 13, black edge.
    g.cv.clear(16777215);
    JXPDRWTT(g, 10, 20, "abc");
    EXPECT_EQ(test::colour_at(g.cv.screen(), 10, 20), 0);
    EXPECT_EQ(test::colour_at(g.cv.screen(), 10 + 21, 20 + 12), 0);
    EXPECT_EQ(test::colour_at(g.cv.screen(), 10 + 22, 20), 16777215);
    EXPECT_EQ(test::colour_at(g.cv.screen(), 11, 21), 14024703);
}

TEST_F(FrameLoop, DraggedWindowFollowsThePointerAfterReleaseUntilTheNextPress) {
    EditionRoles r = test::kRecordingEdition;
    // A dispatcher that picks window 2 up on a press and drops it on the next.
    r.desktop_click = [](Game& g) { g.J31MOV = g.J31MOV == -1 ? 2 : -1; };
    h.start(r, StartMode::Boot);
    Game& g = h.g;
    g.W31PX[2] = 100, g.W31PY[2] = 80;
    h.press(110, 90);
    h.move(150, 120);  // released: still carried
    EXPECT_EQ(g.W31PX[2], 140);
    EXPECT_EQ(g.W31PY[2], 110);
    h.press(200, 200);  // the drop
    h.move(10, 10);
    EXPECT_EQ(g.J31MOV, -1);
    EXPECT_EQ(g.W31PX[2], 190);
    EXPECT_EQ(g.W31PY[2], 190);
}

TEST_F(FrameLoop, GameClocksCountWholeSeconds) {
    Game& g = h.g;
    g.JXPSOLBEGIN = 1;
    g.JXPSOLTIME = 0;
    g.minetime = 0;
    g.minstatus = 0;
    h.frames(2 * kFramesPerSecond);
    EXPECT_EQ(g.JXPSOLTIME, 2);
    EXPECT_EQ(g.minetime, 0);  // no cell opened yet
    g.global.mineswep[3][4] = 1;
    h.frames(kFramesPerSecond);
    EXPECT_EQ(g.minetime, 1);
    g.minstatus = 10;  // lost: the clock stops
    h.frames(3 * kFramesPerSecond);
    EXPECT_EQ(g.minetime, 1);
}

TEST_F(FrameLoop, LinkPointerIsResetBeforePaintersOnlyWhereTheyReportIt) {
    h.g.global._busy = 3;
    h.frame();
    EXPECT_EQ(h.g.global._busy, 3);  // scripts manage it themselves
    EditionRoles r = test::kRecordingEdition;
    r.busy_from_painters = true;
    h.start(r, StartMode::Boot);
    h.g.global._busy = 3;
    h.frame();
    EXPECT_EQ(h.g.global._busy, 0);
}

TEST_F(FrameLoop, PointerTipIsDrawnWhereWindowHitTestsLook) {
    h.move(100, 50);
    const Bitmap& s = h.g.cv.screen();
    // The arrow's tip pixel sits 7 px below the pointer position, where a
    // window box test compares it.
    EXPECT_EQ(test::colour_at(s, 100, 50 + kPointerTipDrop), 0);
    EXPECT_EQ(test::colour_at(s, 100, 50), 16777215);
    EXPECT_EQ(pointer_tip_y(h.g), 57);
}

TEST_F(FrameLoop, TheScreenRunsInTheTopOfTheViewAndTheBandBelowStaysBlack) {
    Game& g = h.g;
    g.global._vismous = 0;  // no settings button in the band
    h.move(10, 10);         // the recording painter fills the whole canvas white
    const Bitmap& s = g.cv.screen();
    ASSERT_EQ(s.width(), 480);
    ASSERT_EQ(s.height(), 420);
    EXPECT_EQ(test::colour_at(s, 479, 359), 16777215);
    int lit_in_band = 0;
    for (int y = 360; y < 420; ++y)
        for (int x = 0; x < 480; ++x) lit_in_band += test::colour_at(s, x, y) != 0;
    EXPECT_EQ(lit_in_band, 0);

    // The pointer goes anywhere in the view, and a press in the band reaches
    // the handlers like any other.
    calls.clear();
    h.click(200, 400);
    EXPECT_EQ(g.global._posY, 400 - kPointerTipDrop);
    EXPECT_TRUE(test::called("fixed click"));
    lit_in_band = 0;
    for (int y = 400; y < 420; ++y)
        for (int x = 200; x < 216; ++x) lit_in_band += test::colour_at(s, x, y) != 0;
    EXPECT_GT(lit_in_band, 0);  // the pointer drawn there
}

TEST(FrameStart, GameStartsThroughTheStartUpObjectsOnThePowerOnScreen) {
    test::Harness h;
    EXPECT_EQ(h.g.global.level, kLevelPowerOn);
    EXPECT_EQ(h.g.cv.screen().width(), 480);  // the 480x420 view of the 480x360 screen
    EXPECT_EQ(h.g.cv.screen().height(), 420);
    EXPECT_EQ(h.g.edition, nullptr);
}

}  // namespace
}  // namespace rd
