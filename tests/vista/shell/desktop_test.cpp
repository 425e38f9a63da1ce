// The Vista desktop through the headless frame: booted from the catalogue,
// every command of the bank opens its window with its frame and, where the
// window takes one, its taskbar button; the tooltip over an inactive window's
// button; the lifecycle's modes as the screen shows them.
#include "vista/shell/desktop.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/editions.h"
#include "support/harness.h"
#include "support/pixels.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/descriptor.h"
#include "vista/shell/lifecycle.h"
#include "vista/shell/folder_clicks.h"
#include "vista/shell/taskbar_button.h"
#include "vista/shell/welcome_center_clicks.h"
#include "vista/windows/contents.h"

namespace rd::test {
namespace {

constexpr int kFace = 16579836;  // every window's client background
constexpr int kComputer = 0, kNotepad = 49;

struct VistaDesktop : ::testing::Test {
    Harness h;
    Game& g = h.g;
    void SetUp() override {
        ASSERT_TRUE(h.start("vista", StartMode::Boot));
        h.frames(2);
    }
    int at(int x, int y) const { return colour_at(g.cv.screen(), x, y); }
    // A point inside window w's face near its lower right corner, kept on the
    // screen above the taskbar.
    int face_of(int w) const {
        const int x = std::min(g.W31PX[w] + g.W31SX[w] - 10, 470);
        const int y = std::min(g.W31PY[w] + g.W31SY[w] - 10, kTaskbarTopVista - 6);
        return at(x, y);
    }
    bool has_button(int w) const { return std::find(std::begin(g.J31pmain), std::end(g.J31pmain), w) != std::end(g.J31pmain); }
};

TEST_F(VistaDesktop, BootingReachesTheDesktopWithNoWindowOpen) {
    EXPECT_TRUE(desktop_phase_vista(g));
    EXPECT_EQ(g.JXPWactive, -1);
    EXPECT_NE(at(240, 150), 0) << "the background shows";
}

TEST_F(VistaDesktop, TheChosenBackgroundShowsAndNoneChosenIsTheFirstStartsOwn) {
    struct Case {
        int chosen, shown;
    };
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{3, 3}, Case{5, 5}, Case{6, 0}}) EXPECT_EQ(vista_background(c.chosen), c.shown) << c.chosen;
    const int first = at(200, 200);
    g.vistabg = 2;
    h.frame();
    EXPECT_NE(at(200, 200), first);
}

TEST_F(VistaDesktop, EveryCommandOpensItsWindowWithItsFrameAndItsButton) {
    std::vector<int> commands;
    for (int n = 1; n <= 57; ++n)
        if (n != 7) commands.push_back(n);  // no window answers 7
    for (int n = 100; n <= 103; ++n) commands.push_back(n);
    for (int n : commands) {
        SetUp();
        JVIMCBANK(g, n);
        h.frame();
        const int w = g.JXPWactive;
        ASSERT_GE(w, 0) << "command " << n;
        EXPECT_EQ(g.W31MZ[w], 0) << "command " << n;
        // A window with no face yet shows the plain face colour there.
        if (!has_face_vista(w)) {
            EXPECT_EQ(face_of(w), kFace) << "command " << n << ", window " << w;
        }
        JVIEXT(g, w);
        EXPECT_EQ(has_button(w), g.XPTOBAR == 1) << "command " << n << ", window " << w;
    }
}

TEST_F(VistaDesktop, TheTooltipShowsOverAnInactiveWindowsButton) {
    JVIMCBANK(g, 1);
    JVIMCBANK(g, 46);  // Notepad, in front
    h.frame();
    ASSERT_EQ(g.J31pmain[0], kComputer);
    h.move(kTaskbarVista.x + 20, kTaskbarVista.y + 10 - 7);
    h.frames(2);
    EXPECT_EQ(g.nvdrwttvar, 1);
    EXPECT_EQ(g.nvdrwttxt, "Computer");
    h.move(kTaskbarVista.x + 121 + 2 + 20, kTaskbarVista.y + 10 - 7);  // the active window's own
    h.frames(2);
    EXPECT_EQ(g.nvdrwttvar, 0);
}

TEST_F(VistaDesktop, TheModesMinimiseMaximiseRestoreAndCloseWhatTheScreenShows) {
    JVIMCBANK(g, 46);
    h.frame();
    const int px = g.W31PX[kNotepad] + 20, py = g.W31PY[kNotepad] + 60;
    ASSERT_EQ(at(px, py), kFace);
    struct Step {
        int mode;
        bool shown;
        bool fills_the_screen;
    };
    for (const Step& s : {Step{kMinimise, false, false}, Step{kRestore, true, false}, Step{kMaximise, true, true},
                          Step{kUnmaximise, true, false}, Step{kClose, false, false}}) {
        JVIPROGCLOSER(g, kNotepad, s.mode);
        h.frame();
        EXPECT_EQ(at(px, py) == kFace, s.shown) << "mode " << s.mode;
        EXPECT_EQ(at(2, 300) == kFace, s.fills_the_screen) << "mode " << s.mode;
    }
    EXPECT_FALSE(has_button(kNotepad));
}

}  // namespace
}  // namespace rd::test
