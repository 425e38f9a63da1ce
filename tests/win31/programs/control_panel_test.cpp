// The Control Panel's applets chosen as a player chooses them, and their
// dialogs: modal while up, closed by OK, Cancel or their control menu's Close.
#include <gtest/gtest.h>

#include "core/game.h"
#include "support/harness.h"
#include "support/start31.h"
#include "win31/programs/applet_dialogs.h"
#include "win31/programs/control_panel.h"
#include "win31/windows/drop_down.h"
#include "win31/windows/window_frame.h"
#include "win31/shell/window_actions.h"
#include "win31/windows/window_operations.h"
#include "win31/windows/window_table.h"

namespace rd {
namespace {

constexpr int kCp = kControlPanel31;

// The middle of an applet's icon, from the window's origin.
int icon_x(int n) { return 25 + 60 * ((n - 1) % 6) + 16; }
// Six applets to a row: applet 9 is third in the lower row, so its middle is at 25 + 120 + 16 =
// 161 across and 109 + 16 = 125 down.
int icon_y(int n) { return (n <= 6 ? 41 : 109) + 16; }


// g refers into h, so h has to be declared first. SetUp boots the desktop, opens the Control Panel
// from its group and stops unless that window is active, since the clicks below are measured from
// its origin.
struct ControlPanel31 : ::testing::Test {
    test::Harness h;
    Game& g = h.g;
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(test::boot_31_desktop(h));
        open_icon_31(g, 1, 2);
        h.frames(1);
        ASSERT_EQ(g.J31winac, kCp);
    }
    void click_applet(int n) { h.click(g.W31PX[kCp] + icon_x(n), g.W31PY[kCp] + icon_y(n)); }
    void click(const Rect& r) { h.click((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2); }
};

TEST_F(ControlPanel31, FirstPressSelectsSecondOpensEachApplet) {
    for (int n = 1; n <= kApplets31; ++n) {
        SCOPED_TRACE(n);
        click_applet(n);
        EXPECT_EQ(g.J31seliconw[kCp], n);
        // The first press only selects. This relies on another applet being selected before it,
        // which holds as n moves on each round.
        EXPECT_EQ(g.J31mactive, 0);
        click_applet(n);
        EXPECT_EQ(g.J31mactive, kFirstAppletBox31 + n);
        // While the dialog is up no window may have an active title bar, the Control Panel
        // included; numbers without a window are skipped.
        for (int w = 0; w <= kLastProgram31; ++w)
            if (window31(w)) {
                EXPECT_FALSE(title_bar_active31(g, w)) << w;
            }
        click(applet_cancel31(n));
        EXPECT_EQ(g.J31mactive, 0);
        EXPECT_TRUE(title_bar_active31(g, kCp));
    }
}

TEST_F(ControlPanel31, EveryWayOutOfADialogClearsIt) {
    enum class Way { Ok, Cancel, ControlMenuClose };
    for (Way way : {Way::Ok, Way::Cancel, Way::ControlMenuClose}) {
        for (int n : {1, 9, 12}) {
            SCOPED_TRACE(n);
            // Opens the applet directly, without the two presses on its icon.
            exec_J31(g, kCp, n);
            h.frames(1);
            switch (way) {
                case Way::Ok: click(applet_ok31(n)); break;
                case Way::Cancel: click(applet_cancel31(n)); break;
                case Way::ControlMenuClose: {
                    click(applet_control_box31(n));
                    EXPECT_EQ(g.J31menuv1, kDialogMenu31);
                    EXPECT_EQ(g.J31mactive, kFirstAppletBox31 + n);  // the menu alone closes nothing
                    const Rect box = applet_control_box31(n);
                    // The menu hangs from the control box: one pixel of outline, one row of 15,
                    // then 7 to the middle of the second row. The separator takes no height.
                    h.click(box.x1 + 40, box.y2 + 1 + 15 * 1 + 7);  // Close, below Move and the separator
                    break;
                }
            }
            EXPECT_EQ(g.J31mactive, 0);
            EXPECT_EQ(g.J31menuv1, 0);
        }
    }
}

TEST_F(ControlPanel31, APressOutsideAnOpenDialogChangesNothing) {
    exec_J31(g, kCp, 1);
    h.frames(1);
    const Rect d = applet_dialog_box31(1);
    // Kept from before the presses, as each of them has to leave all of this as it was.
    const int winac = g.J31winac, selected = g.J31seliconw[kCp], x = g.W31PX[kCp];
    // Beside the dialog, on the Control Panel's title bar, and on an applet
    // icon the dialog leaves uncovered.
    for (auto [px, py] : {std::pair{d.x1 - 10, d.y1 + 40}, std::pair{g.W31PX[kCp] + 100, g.W31PY[kCp] + 10},
                          std::pair{2, 350}}) {
        h.click(px, py);
        EXPECT_EQ(g.J31mactive, kFirstAppletBox31 + 1);
        EXPECT_EQ(g.J31winac, winac);
        EXPECT_EQ(g.J31seliconw[kCp], selected);
        EXPECT_EQ(g.J31menuv1, 0);
        EXPECT_EQ(g.W31PX[kCp], x);
        // The press on the title bar must not start moving the window behind the dialog.
        EXPECT_EQ(g.J31MOV, -1);
    }
}

TEST_F(ControlPanel31, SettingsRowsOpenTheAppletsInIconOrderAndExitCloses) {
    const MenuBar31& bar = kControlPanelMenuBar31;
    const auto& settings = bar.menus[0].rows;
    int applet = 0;
    for (const MenuRow& row : settings) {
        // Separators and Exit open no applet, so they are left out of the count that is matched
        // with the icon numbers.
        if (std::string_view(row.text) == "-" || std::string_view(row.text) == "Exit") continue;
        ++applet;
        // Running a row leaves its dialog's number here, so it is cleared to start the next row
        // with no dialog up.
        g.J31mactive = 0;
        bar.run(g, row.command);
        EXPECT_EQ(g.J31mactive, kFirstAppletBox31 + applet) << row.text;
    }
    EXPECT_EQ(applet, kApplets31);
    EXPECT_STREQ(settings[11].text, "Sound...");
    g.J31mactive = 0;
    // Index 13 counts the separator as well, as it goes straight into the rows.
    bar.run(g, settings[13].command);
    EXPECT_EQ(g.W31MZ[kCp], 1);
}

TEST_F(ControlPanel31, OnlyAppletsOneToTwelveOpen) {
    // The numbers just outside the range at both ends, and a negative one.
    for (int n : {0, 13, -1}) {
        exec_J31(g, kCp, n);
        EXPECT_EQ(g.J31mactive, 0) << n;
    }
    // A press between two icons selects nothing.
    h.click(g.W31PX[kCp] + 25 + 32 + 14, g.W31PY[kCp] + 50);
    // x 71 is midway between the first icon, which ends at 57, and the second, which starts at 85.
    EXPECT_EQ(g.J31seliconw[kCp], -1);
}

}  // namespace
}  // namespace rd
