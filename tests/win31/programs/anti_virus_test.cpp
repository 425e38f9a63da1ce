// Anti-Virus played by the pointer: a drive row selects its drive, a scan
// with a drive selected records today's date, and the Scan menu's Exit closes.
#include <gtest/gtest.h>

#include "core/clock_text.h"
#include "core/game.h"
#include "platform/services.h"
#include "support/harness.h"
#include "support/start31.h"
#include "win31/programs/anti_virus.h"
#include "win31/shell/window_actions.h"
#include "win31/windows/window_operations.h"

namespace rd {
namespace {

constexpr int kW = kAntiVirus31;

struct AntiVirus31 : ::testing::Test {
    test::Harness h;
    Game& g = h.g;
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(test::boot_31_desktop(h));
        open_icon_31(g, 5, 3);
        h.frames(1);
        ASSERT_EQ(g.J31winac, kW);
    }
    void click_at(int x, int y) { h.click(g.W31PX[kW] + x, g.W31PY[kW] + y); }
    void detect() { click_at(140 + 55, 183 + 10); }
    void detect_and_clean() { click_at(259 + 55, 183 + 10); }
};

TEST_F(AntiVirus31, DriveRowsSelectTheirDrive) {
    struct Case {
        int x, y, drive;
    };
    // Row A: y 48 to 72, row C: 72 to 96; the first pixels inside their edges.
    for (const Case& c : {Case{90, 60, kDriveA31}, Case{90, 84, kDriveC31}, Case{10, 49, kDriveA31},
                          Case{176, 95, kDriveC31}, Case{90, 73, kDriveC31}}) {
        click_at(c.x, c.y);
        EXPECT_EQ(g.J31MSAVM, c.drive) << c.x << "," << c.y;
    }
    click_at(90, 120);  // the empty part of the list keeps the selection
    EXPECT_EQ(g.J31MSAVM, kDriveC31);
}

TEST_F(AntiVirus31, AScanWithoutADriveChangesNothing) {
    detect();
    detect_and_clean();
    EXPECT_EQ(g.J31MSAVF, "");
    EXPECT_EQ(g.J31MSAVM, 0);
}

TEST_F(AntiVirus31, EitherScanRecordsTodaysDate) {
    const std::string today = clock_date_text(g.clock.now());
    click_at(90, 84);
    detect();
    EXPECT_EQ(g.J31MSAVF, today);
    g.J31MSAVF.clear();
    click_at(90, 60);
    detect_and_clean();
    EXPECT_EQ(g.J31MSAVF, today);
    EXPECT_EQ(g.J31MSAVM, kDriveA31);
}

TEST_F(AntiVirus31, ScanMenuDetectsAndExits) {
    const auto& scan = kAntiVirusMenuBar31.menus[0].rows;
    g.J31MSAVM = kDriveC31;
    kAntiVirusMenuBar31.run(g, scan[0].command);
    EXPECT_FALSE(g.J31MSAVF.empty());
    EXPECT_STREQ(scan.back().text, "Exit Anti-Virus");
    kAntiVirusMenuBar31.run(g, scan.back().command);
    EXPECT_EQ(g.W31MZ[kW], 1);
}

}  // namespace
}  // namespace rd
