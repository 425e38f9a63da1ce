// The disk's property sheet: the selected tab stands over its neighbours
// and Apply is greyed on every tab.
#include "vista/windows/disk_properties.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "support/harness.h"
#include "vista/booted_vista.h"
#include "support/pixels.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/descriptor.h"
#include "vista/shell/panel_clicks.h"

namespace rd::test {
namespace {

constexpr int kGreyedCaption = 8421504, kBlack = 0;

struct VistaDiskPropertiesFace : BootedVista {
    void SetUp() override {
        BootedVista::SetUp();
        JVIMCBANK(g, 52);
        h.move(100, 300);
    }
    int at(int x, int y) const {
        return colour_at(g.cv.screen(), g.W31PX[kDiskPropertiesVista] + x, g.W31PY[kDiskPropertiesVista] + y);
    }
    // How many pixels of the colour lie strictly inside a box of the sheet.
    int count_in(const Rect& r, int colour) const {
        const int px = g.W31PX[kDiskPropertiesVista], py = g.W31PY[kDiskPropertiesVista];
        return count_colour_in(g.cv.screen(), colour, px + r.x1 + 1, py + r.y1 + 1, px + r.x2 - 1, py + r.y2 - 1);
    }
};

TEST_F(VistaDiskPropertiesFace, TheSelectedTabCoversTheEdgeOfTheOneBeforeIt) {
    // Just left of each tab's own place, above the row of tabs behind, the
    // selected tab stands out; with another tab selected the sheet's grey
    // shows there.
    for (int tab = 1; tab < 6; ++tab) {
        const int x = kDiskTabs[tab].x1 - 1, y = kDiskTabRow1 + 1;
        g.MULTIP[kDiskPropertiesVista].set((tab + 2) % 6);
        h.frame();
        const int behind = at(x, y);
        g.MULTIP[kDiskPropertiesVista].set(tab);
        h.frame();
        EXPECT_NE(at(x, y), behind) << "tab " << tab;
    }
}

TEST_F(VistaDiskPropertiesFace, ApplyIsGreyedOnEveryTabBesideALiveOk) {
    constexpr Rect apply = {212, 311, 263, 328};  // drawn at 211, 310, as large as OK
    for (int tab = 0; tab < 6; ++tab) {
        g.MULTIP[kDiskPropertiesVista].set(tab);
        h.frame();
        EXPECT_GT(count_in(apply, kGreyedCaption), 0) << "tab " << tab;
        EXPECT_EQ(count_in(apply, kBlack), 0) << "tab " << tab;
        EXPECT_GT(count_in(kDiskOk, kBlack), 0) << "tab " << tab;
    }
}

}  // namespace
}  // namespace rd::test
