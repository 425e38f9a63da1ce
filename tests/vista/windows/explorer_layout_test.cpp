// The explorer windows' column strip: a list sorted by name lights its first
// column between two edge lines, with the sort mark over the column's middle;
// an unsorted strip leaves the strip as the frame drew it.
#include "vista/windows/explorer_layout.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "support/harness.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/folder_clicks.h"

namespace rd::test {
namespace {

TEST(VistaColumnStrip, ASortedStripLightsItsNameColumnBetweenItsEdges) {
    Harness h;
    ASSERT_TRUE(h.start("vista", StartMode::Boot));
    h.frames(10);
    JVIMCBANK(h.g, 54);  // Games: the strip from the left edge
    h.move(470, 300);
    Game& g = h.g;
    g.window = kGamesVista;
    const int px = g.W31PX[kGamesVista], py = g.W31PY[kGamesVista];
    auto at = [&](int x, int y) { return g.cv.screen().at(px + x, py + y) & 0xFFFFFFu; };
    constexpr int kEdge = 16374166;
    const uint32_t plain = at(130, 90), past = at(220, 90);

    draw_column_headers(g, {});
    EXPECT_EQ(at(130, 90), plain) << "no sort column";

    draw_column_headers(g, {.sorted_by_name = true});
    EXPECT_EQ(at(106, 80), argb_from_bgr(kEdge) & 0xFFFFFFu) << "left edge";
    EXPECT_EQ(at(206, 80), argb_from_bgr(kEdge) & 0xFFFFFFu) << "right edge";
    EXPECT_NE(at(130, 90), plain) << "the lit cell";
    EXPECT_EQ(at(220, 90), past) << "the next column stays plain";
    bool mark = false;
    for (int x = 157; x < 164; ++x) mark = mark || at(x, 75) != at(x, 83);
    EXPECT_TRUE(mark) << "the sort mark";
}

}  // namespace
}  // namespace rd::test
