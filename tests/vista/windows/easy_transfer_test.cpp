// The transfer page's close control: drawn where the pointer's tip is when a
// press on it lands, it closes the page from its inner edges and not one
// pixel past them.
#include "vista/windows/easy_transfer.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "support/harness.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/descriptor.h"

namespace rd::test {
namespace {

constexpr int kTipDrop = 7;   // the pointer's tip below the pointer
constexpr int kBesideX = 400;  // the title row left of the close control

TEST(VistaEasyTransfer, TheCloseControlAnswersFromItsEdgesAndNotOnePast) {
    struct Case {
        int x, y;  // the pointer on the screen
        bool closes;
    };
    // clang-format off
    constexpr Case kCases[] = {
        {422, 10, true}, {421, 10, false}, {463, 10, true}, {464, 10, false},
        {440, 2,  true}, {440, 1,  false}, {440, 19, true}, {440, 20, false},
    };
    // clang-format on
    for (const Case& k : kCases) {
        Harness h;
        ASSERT_TRUE(h.start("vista", StartMode::Boot));
        h.frames(10);
        JVIMCBANK(h.g, 5);
        // Seen with the pointer away, against the title row beside the control.
        h.move(300, 200);
        const Bitmap& s = h.g.cv.screen();
        const bool on_face = s.at(k.x, k.y + kTipDrop) != s.at(kBesideX, k.y + kTipDrop);
        EXPECT_EQ(on_face, k.closes) << k.x << "," << k.y << ": the tip " << (k.closes ? "on" : "off") << " the control";
        h.press(k.x, k.y);
        h.frame();
        EXPECT_EQ(h.g.W31MZ[kFullScreenVista] == 1, k.closes) << k.x << "," << k.y;
    }
}

}  // namespace
}  // namespace rd::test
