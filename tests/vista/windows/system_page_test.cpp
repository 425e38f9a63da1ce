// The System page: its information scrolls by the page's bottom offset
// between the two positions its arrows choose, and its computer-name lines
// follow the computer's name.
#include "vista/windows/system_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/game.h"
#include "support/harness.h"
#include "vista/booted_vista.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/folder_clicks.h"
#include "vista/shell/window_boxes.h"

namespace rd::test {
namespace {

// The scrolled part of the page, from the window's corner: right of the task
// pane, left of the scroll bar.
constexpr int kInfoX1 = 130, kInfoY1 = 50, kTaskbarTop = 328;

struct VistaSystemPage : BootedVista {
    void SetUp() override {
        BootedVista::SetUp();
        JVIMCBANK(g, 51);
        h.move(0, 0);
        h.frame();
    }
    const ScrollArrows& arrows() const { return scroll_arrows_of(kSystemVista); }
    // Presses the middle of an arrow with the pointer's tip, then moves away.
    void click_arrow(const Rect& box) {
        const Rect r = window_box(g, kSystemVista, box);
        h.click((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
        h.move(0, 0);
    }
    // One row of the scrolled part, y from the window's top.
    std::vector<uint32_t> row(int y) const {
        std::vector<uint32_t> out;
        const int px = g.W31PX[kSystemVista], py = g.W31PY[kSystemVista], sx = g.W31SX[kSystemVista];
        for (int x = px + kInfoX1; x < px + sx - 17; ++x) out.push_back(g.cv.screen().at(x, py + y));
        return out;
    }
    // The part's bottom edge, or the taskbar's top where the taskbar covers it.
    int info_bottom() const { return std::min(g.W31SY[kSystemVista] - 4, kTaskbarTop); }
};

TEST_F(VistaSystemPage, TheArrowsScrollTheInformationBetweenItsTopAndItsBottom) {
    std::vector<std::vector<uint32_t>> top;
    for (int y = kInfoY1; y < info_bottom(); ++y) top.push_back(row(y));

    click_arrow(arrows().down);
    ASSERT_EQ(g.MULTIP2[kSystemVista].inum(), 1);
    // What stood offset px lower at the top now stands at each row.
    for (int y = kInfoY1; y + kSystemBottomOffset < info_bottom(); ++y)
        ASSERT_EQ(row(y), top[static_cast<size_t>(y + kSystemBottomOffset - kInfoY1)]) << "row " << y;
    click_arrow(arrows().down);
    EXPECT_EQ(g.MULTIP2[kSystemVista].inum(), 1) << "the bottom stays the bottom";

    click_arrow(arrows().up);
    ASSERT_EQ(g.MULTIP2[kSystemVista].inum(), 0);
    for (int y = kInfoY1; y < info_bottom(); ++y) ASSERT_EQ(row(y), top[static_cast<size_t>(y - kInfoY1)]) << "row " << y;
}

TEST_F(VistaSystemPage, TheComputerNameLinesFollowTheComputersName) {
    // The rows each name changes, against the page with no name.
    auto changed_rows = [&](const std::string& name) {
        std::vector<std::vector<uint32_t>> blank;
        g.global._userpc = "";
        h.frame();
        for (int y = kInfoY1; y < info_bottom(); ++y) blank.push_back(row(y));
        g.global._userpc = name;
        h.frame();
        std::set<int> rows;
        for (int y = kInfoY1; y < info_bottom(); ++y)
            if (row(y) != blank[static_cast<size_t>(y - kInfoY1)]) rows.insert(y);
        return rows;
    };
    const std::set<int> rows = changed_rows("ANDROID-PC");
    ASSERT_FALSE(rows.empty());
    // Two lines of text: the computer's name and its full name, one under the other.
    int runs = 0;
    for (auto it = rows.begin(); it != rows.end(); ++it)
        if (it == rows.begin() || *std::prev(it) + 1 != *it) ++runs;
    EXPECT_EQ(runs, 2);
    EXPECT_LE(*rows.rbegin() - *rows.begin(), 30) << "the two lines stand together";
    EXPECT_EQ(changed_rows("WORKSTATION-7"), rows) << "another name, the same lines";
}

}  // namespace
}  // namespace rd::test
