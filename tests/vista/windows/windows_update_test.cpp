// Windows Update's face at any width: the status box and the top-right mark
// follow the window's right edge, the status band keeps its own width.
#include "vista/windows/windows_update.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "support/harness.h"
#include "support/pixels.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/lifecycle.h"

namespace rd::test {
namespace {

constexpr int kBoxEdge = 15387325, kClientBackground = 16579836;

TEST(VistaWindowsUpdateFace, TheStatusBoxFollowsTheRightEdgeAndItsBandKeepsItsWidth) {
    Harness h;
    ASSERT_TRUE(h.start("vista", StartMode::Boot));
    h.frames(10);
    JVIMCBANK(h.g, 34);
    h.move(200, 300);
    Game& g = h.g;
    for (int mode : {-1, 3}) {
        if (mode >= 0) JVIPROGCLOSER(g, kWindowsUpdateVista, mode);
        h.frame();
        const int px = g.W31PX[kWindowsUpdateVista], py = g.W31PY[kWindowsUpdateVista];
        const int right = px + g.W31SX[kWindowsUpdateVista] - 8;
        const Bitmap& s = g.cv.screen();
        EXPECT_EQ(colour_at(s, right, py + 130), kBoxEdge) << "the box's right edge, mode " << mode;
        EXPECT_NE(colour_at(s, right - 13 + 8, py + 52 + 8), kClientBackground) << "the top-right mark, mode " << mode;
        EXPECT_NE(colour_at(s, px + 144 + 325, py + 95), kClientBackground) << "the band, mode " << mode;
        EXPECT_EQ(colour_at(s, px + 144 + 326, py + 95), kClientBackground) << "past the band, mode " << mode;
    }
}

}  // namespace
}  // namespace rd::test
