// The menus of the Control Panel, Anti-Virus, Print Manager, the PIF Editor
// and Undelete in the shared menu table: the one row that closes each window, and
// every other row leaving the window as it was.
#include <gtest/gtest.h>

#include <string_view>

#include "core/game.h"
#include "support/harness.h"
#include "support/start31.h"
#include "win31/programs/anti_virus.h"
#include "win31/programs/control_panel.h"
#include "win31/programs/pif_editor.h"
#include "win31/programs/print_manager.h"
#include "win31/programs/undelete.h"
#include "win31/shell/window_actions.h"
#include "win31/windows/drop_down.h"

namespace rd {
namespace {

struct Case {
    int window;
    int group, icon;
    const MenuBar31* bar;
    int exit_menu;                  // from 0
    std::string_view exit_row;
    std::string_view labels[3];
};

TEST(Win31UtilityMenus, EachClosesByItsExitRowAndNoOtherRowActs) {
    const Case cases[] = {
        {15, 1, 2, &kControlPanelMenuBar31, 0, "Exit", {"Settings", "Help", {}}},
        {kAntiVirus31, 5, 3, &kAntiVirusMenuBar31, 0, "Exit Anti-Virus", {"Scan", "Options", "Help"}},
        {kPrintManager31, 1, 3, &kPrintManagerMenuBar31, 0, "Exit", {"View", "Options", "Help"}},
        {kPifEditor31, 1, 7, &kPifEditorMenuBar31, 0, "Exit", {"File", "Mode", "Help"}},
        {kUndelete31, 5, 6, &kUndeleteMenuBar31, 0, "Exit", {"File", "Options", "Help"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        test::Harness h;
        Game& g = h.g;
        ASSERT_NO_FATAL_FAILURE(test::boot_31_desktop(h));
        open_icon_31(g, c.group, c.icon);
        ASSERT_EQ(menu_bar31(c.window), c.bar);
        for (size_t m = 0; m < c.bar->menus.size(); ++m) EXPECT_EQ(c.bar->menus[m].label, c.labels[m]);
        for (size_t m = 0; m < c.bar->menus.size(); ++m) {
            for (const MenuRow& row : c.bar->menus[m].rows) {
                const std::string_view text = row.text;
                if (text == "-" || (static_cast<int>(m) == c.exit_menu && text == c.exit_row)) continue;
                // The Control Panel's Settings rows open applets and the
                // Anti-Virus Detect row scans; none of them closes the window.
                c.bar->run(g, row.command);
                g.J31mactive = 0;
                EXPECT_EQ(g.W31MZ[c.window], 0) << text;
                EXPECT_EQ(g.J31winac, c.window) << text;
            }
        }
        const auto& exit_rows = c.bar->menus[static_cast<size_t>(c.exit_menu)].rows;
        EXPECT_EQ(std::string_view(exit_rows.back().text), c.exit_row);
        c.bar->run(g, exit_rows.back().command);
        EXPECT_EQ(g.W31MZ[c.window], 1);
    }
}

}  // namespace
}  // namespace rd
