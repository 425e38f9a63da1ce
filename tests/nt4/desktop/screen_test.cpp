// The 800x600 screen: while NT 4.0 runs the view is its screen with the input
// band below it, and starting another edition brings that edition's view.
#include <gtest/gtest.h>

#include "core/frame.h"
#include "core/overlay.h"
#include "core/screens/machine.h"
#include "nt4/desktop/desktop_nt4.h"
#include "nt4/look/look_nt4.h"

namespace rd::test {
namespace {

using ScreenNt4 = DesktopNt4;

TEST_F(ScreenNt4, TheViewIsTheScreenWithTheBandBelowIt) {
    g.global._vismous = 0;  // no settings button in the band
    h.move(400, 300);
    const Bitmap& s = g.cv.screen();
    ASSERT_EQ(s.width(), 800);
    ASSERT_EQ(s.height(), 700);
    EXPECT_EQ(colour(799, kTaskbarTopNt4 - 1), look_nt4::kDesktop);
    int lit_in_band = 0;
    for (int y = 600; y < 700; ++y)
        for (int x = 0; x < 800; ++x) lit_in_band += colour(x, y) != 0;
    EXPECT_EQ(lit_in_band, 0);
}

TEST_F(ScreenNt4, TheSettingsButtonStaysInTheBand) {
    g.global._vismous = 1;
    h.move(10, 10);
    int lit_in_band = 0, lit_in_corner = 0;
    for (int y = 600; y < 700; ++y)
        for (int x = 700; x < 800; ++x) lit_in_band += colour(x, y) != 0;
    // The corner above the taskbar shows the desktop alone.
    for (int y = kTaskbarTopNt4 - 40; y < kTaskbarTopNt4; ++y)
        for (int x = 700; x < 800; ++x) lit_in_corner += colour(x, y) != look_nt4::kDesktop;
    EXPECT_GT(lit_in_band, 0);
    EXPECT_EQ(lit_in_corner, 0);
}

TEST_F(ScreenNt4, SwitchingEditionsBringsEachEditionsView) {
    struct Step {
        const char* edition;
        int w, h;
    };
    for (const Step& s : {Step{"95", 480, 420}, Step{"nt4", 800, 700}, Step{"95", 480, 420}}) {
        ASSERT_TRUE(h.start(s.edition, StartMode::Boot));
        h.frames(2);
        EXPECT_EQ(g.cv.screen().width(), s.w) << s.edition;
        EXPECT_EQ(g.cv.screen().height(), s.h) << s.edition;
    }
    // The machine's own screens come back at their size.
    power_off(g);
    h.frames(2);
    EXPECT_EQ(g.cv.screen().width(), 480);
}

TEST(EditionNt4, ItsSetupStartsAtTheSetupLevelAndItBootsOntoItsLogon) {
    Harness h;
    std::string error;
    ASSERT_TRUE(start_edition_by_name(h.g, "nt4", StartMode::Install, error)) << error;
    EXPECT_EQ(h.g.global.level, 7);
    EXPECT_FALSE(in_desktop_phase(h.g));
    ASSERT_TRUE(start_edition_by_name(h.g, "nt4", StartMode::Boot, error)) << error;
    EXPECT_EQ(h.g.ops, kOpsNt4);
    EXPECT_EQ(h.g.global.level, 10);
    EXPECT_EQ(h.g.global._fileloader, 1);
    EXPECT_EQ(h.g.JXPWactive, 4);
    EXPECT_FALSE(in_desktop_phase(h.g));
}

}  // namespace
}  // namespace rd::test
