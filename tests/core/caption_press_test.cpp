// The caption-button pass through the 95, NT 4.0 and XP buttons. Window B
// stands 32 px right of the active window A, so that B's minimise box lies
// under A's close box: 95 and XP test each button on the window active at
// that moment and so minimise B after closing A; NT 4.0 stops at the first hit.
#include "core/caption_press.h"

#include <gtest/gtest.h>

#include <string>

#include "core/window_lists.h"
#include "ed95/shell/lifecycle.h"
#include "nt4/desktop/lifecycle.h"
#include "support/harness.h"
#include "support/start95.h"
#include "support/start_nt4.h"
#include "xp/shell/desktop_xp.h"
#include "xp/shell/lifecycle.h"

namespace rd::test {
namespace {

struct CaptionCase {
    const char* edition;
    void (*reach)(Harness& h);
    void (*open)(Game& g, int w);
    int a, b;
    int b_hidden_after;
    int active_after;
};
// clang-format off
const CaptionCase kCases[] = {
    {.edition = "95",  .reach = boot_95_desktop,  .open = J95PROGOPENER,  .a = 6,  .b = 2,  .b_hidden_after = 1, .active_after = -1},
    {.edition = "nt4", .reach = boot_nt4_desktop, .open = JNT4PROGOPENER, .a = 20, .b = 25, .b_hidden_after = 0, .active_after = 25},
    {.edition = "xp",  .reach = [](Harness& h) { ASSERT_TRUE(reach_xp_desktop(h)); },
                       .open = JXPPROGOPENER,  .a = 12, .b = 29, .b_hidden_after = 1, .active_after = -1},
};
// clang-format on

constexpr int kX = 100, kY = 60, kW = 200, kH = 150, kShift = 32;

TEST(CaptionPress, AClosedWindowHandsTheNextButtonToTheWindowBehindItOnlyWhereTheEditionSaysSo) {
    for (const CaptionCase& c : kCases) {
        SCOPED_TRACE(c.edition);
        Harness h;
        c.reach(h);
        Game& g = h.g;
        const auto place = [&g](int w, int x) { g.W31PX[w] = x, g.W31PY[w] = kY, g.W31SX[w] = kW, g.W31SY[w] = kH; };
        place(c.b, kX + kShift);
        c.open(g, c.b);
        place(c.a, kX);
        c.open(g, c.a);
        h.frame();
        ASSERT_EQ(g.JXPWactive, c.a);
        h.press(kX + kW - 10, kY + 5);  // on A's close box
        EXPECT_FALSE(is_listed(g, c.a));
        EXPECT_TRUE(is_listed(g, c.b));
        EXPECT_EQ(g.W31MZ[c.b], c.b_hidden_after);
        EXPECT_EQ(g.JXPWactive, c.active_after);
    }
}

}  // namespace
}  // namespace rd::test
