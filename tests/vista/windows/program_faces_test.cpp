// The faces of the small Vista windows that take no press: the Run box
// shows the typed command within its command line, the Calculator its entry
// at the display's right and its memory mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/engines/engines.h"
#include "core/game.h"
#include "support/harness.h"
#include "vista/booted_vista.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/descriptor.h"
#include "vista/shell/folder_clicks.h"
#include "vista/shell/lifecycle.h"
#include "vista/windows/calculator.h"
#include "vista/windows/small_dialogs.h"

namespace rd::test {
namespace {

struct VistaProgramFaces : BootedVista {
    // The screen's pixels that differ from `before`, as one bounding box
    // from window w's corner (empty when none differ).
    Rect changed(const Bitmap& before, int w) const {
        Rect r{1 << 20, 1 << 20, -1, -1};
        const Bitmap& s = g.cv.screen();
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                if (s.at(x, y) != before.at(x, y))
                    r = {std::min(r.x1, x), std::min(r.y1, y), std::max(r.x2, x + 1), std::max(r.y2, y + 1)};
        return r.moved(-g.W31PX[w], -g.W31PY[w]);
    }
};

// Every window of the first painter that is no folder draws its own parts
// over the client's plain background, also those no command opens.
TEST_F(VistaProgramFaces, EachWindowDrawsItsFaceInItsClientArea) {
    constexpr int kWindows[] = {kSystemVista, kUserAccountControlVista, kFullScreenVista, kRunBoxVista,
                                kCalculatorVista, kConnectWizardVista};
    for (int w : kWindows) {
        SetUp();
        JVIPROGOPENER(g, w);
        h.move(0, 0);
        JVIEXT(g, w);
        const int top = g.WEXP == 1 ? 50 : 41;  // below a plain frame's menu bar
        std::set<uint32_t> colours;
        const Bitmap& s = g.cv.screen();
        for (int y = std::max(0, g.W31PY[w] + top); y < std::min(s.height(), g.W31PY[w] + g.W31SY[w] - 4); ++y)
            for (int x = std::max(0, g.W31PX[w] + 4); x < std::min(s.width(), g.W31PX[w] + g.W31SX[w] - 4); ++x)
                colours.insert(s.at(x, y));
        EXPECT_GT(colours.size(), 8u) << "window " << w;
    }
}

TEST_F(VistaProgramFaces, TheRunBoxShowsItsTypedCommandWithinItsCommandLine) {
    JVIMCBANK(g, 3);
    h.move(0, 0);
    g._gif = 20;  // the caret dark in both pictures
    const Bitmap empty = g.cv.screen();
    h.type("notepad");
    g._gif = 20;
    h.frame();
    ASSERT_EQ(g.MULTIP[kRunBoxVista].str(), "notepad");
    const Rect typed = changed(empty, kRunBoxVista);
    EXPECT_FALSE(typed.empty()) << "the command shows";
    EXPECT_TRUE(kRunCommandLine.covers(typed));
    // A command longer than the line is cut at its end.
    g.MULTIP[kRunBoxVista].set(std::string(300, 'W'));
    h.frame();
    EXPECT_TRUE(kRunCommandLine.covers(changed(empty, kRunBoxVista)));
}

TEST_F(VistaProgramFaces, TheCalculatorShowsItsEntryAtTheDisplaysRightAndItsMemoryMark) {
    JVIMCBANK(g, 4);
    h.move(0, 0);
    const Bitmap zero = g.cv.screen();
    for (const char* key : {"1", "2", "+", "3", "0", "="}) J31calculator(g, key);
    h.frame();
    ASSERT_EQ(g.calcdigit, "42");
    const Rect shown = changed(zero, kCalculatorVista);
    EXPECT_TRUE(kCalculatorDisplay.covers(shown));
    EXPECT_GE(shown.x2, kCalculatorDisplay.x2 - 8) << "the entry stands at the right";

    const Bitmap no_memory = g.cv.screen();
    J31calculator(g, "MS");
    h.frame();
    ASSERT_NE(g.calcM, "0");
    const Rect mark = changed(no_memory, kCalculatorVista);
    EXPECT_FALSE(mark.empty());
    EXPECT_TRUE(kCalculatorMemoryMark.covers(mark));
}

}  // namespace
}  // namespace rd::test
