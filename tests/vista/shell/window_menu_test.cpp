// The Vista window menu and taskbar menu, drawn and answered in the 95 look:
// the rows by the window's state, each command carried out by the Vista
// closer, and the menus opened by a right press on the taskbar.
#include "family/classic/window_menus.h"

#include "core/window_lifecycle.h"
#include "vista/shell/lifecycle.h"
#include "vista/shell/taskbar_button.h"
#include "vista/shell/vista_desktop.h"

namespace rd::test {
namespace {

using VistaWindowMenu = VistaDesktop;
using List = std::vector<int>;

constexpr int kComputer = 0;
// The rows' y as answered with the menu at y 22: Restore, Minimize, Maximize, Close.
constexpr int kRestoreY = 26, kMinimiseY = 77, kMaximiseY = 94, kCloseY = 115;

List commands(Game& g, int w) {
    g.JXPMWin = w;
    draw_window_menus_95(g, kWindowMenu);
    return {g.JXPMDGTO[0], g.JXPMDGTO[3], g.JXPMDGTO[4], g.JXPMDGTO[6]};
}

TEST_F(VistaWindowMenu, TheRowsFollowTheWindowsState) {
    open(1);
    EXPECT_EQ(commands(g, kComputer), (List{0, 1001, 1002, 1003})) << "shown";
    JVIPROGCLOSER(g, kComputer, kMaximise);
    EXPECT_EQ(commands(g, kComputer), (List{1004, 1001, 0, 1003})) << "maximised";
    JVIPROGCLOSER(g, kComputer, kMinimise);
    EXPECT_EQ(commands(g, kComputer), (List{1000, 0, 1002, 1003})) << "maximised and minimised";
}

TEST_F(VistaWindowMenu, EachCommandGoesThroughTheVistaCloser) {
    open(1);
    const auto menu_row = [&](int y) {
        press_in(kComputer, 12, 12);  // the title icon
        press(50, y);
    };
    menu_row(kMaximiseY);
    EXPECT_EQ(g.W31MX[kComputer], 1);
    menu_row(kRestoreY);
    EXPECT_EQ((List{g.W31MX[kComputer], g.W31SX[kComputer]}), (List{0, 480}));
    press_in(kComputer, 12, 12);
    g.global._program = 1;
    press(50, kMinimiseY);  // over the Start menu's "Welcome Center"
    EXPECT_EQ(g.W31MZ[kComputer], 1);
    EXPECT_EQ(g.global._program, 0) << "a command closes the Start menu";
    EXPECT_EQ(listed(), (List{kComputer})) << "and its row under the menu does nothing";
    EXPECT_EQ(g.JXPOPENMENU, 0);
}

TEST_F(VistaWindowMenu, AGreyedRowClosesTheMenuAndNothingElse) {
    open(1);
    press_in(kComputer, 12, 12);
    press(50, 43);  // "Move"
    EXPECT_EQ((List{g.JXPOPENMENU, g.W31MZ[kComputer], g.W31MX[kComputer]}), (List{0, 0, 0}));
    EXPECT_EQ(listed(), (List{kComputer}));
    press_in(kComputer, 12, 12);
    g.global._program = 1;
    press(50, 43);  // "Move" again, over the Start menu's "Windows Internet Explorer"
    EXPECT_EQ((List{g.JXPOPENMENU, g.global._program, g.JXPIGNORE}), (List{0, 1, 0}));
    EXPECT_EQ(listed(), (List{kComputer})) << "the Start row under the menu takes no part";
}

TEST_F(VistaWindowMenu, ARightPressOnATaskbarButtonOpensItsWindowMenu) {
    open(1);
    open(9);
    const TaskbarLayout& t = kTaskbarVista;
    const int width = taskbar_button_width(t, 2);
    right_press(t.x + 10, 345);
    JVIDRWBAR1(g, kComputer, t.x, t.y, width, t.height, 0);
    JVIDRWBAR1(g, 11, t.x + width + t.gap, t.y, width, t.height, 1);
    EXPECT_EQ((List{g.JXPOPENMENU, g.JXPMWin, g.JXPClicktskb}), (List{kWindowMenu, kComputer, 0}));
    press(g.JXPMWinX + 40, g.JXPMWinY + kCloseY - 22);
    EXPECT_EQ(listed(), (List{11}));
    EXPECT_EQ(g.W31MZ[kComputer], 1);

    right_press(380, 345);  // beside the last button
    JVIDRWBAR1(g, 11, t.x, t.y, width, t.height, 0);
    EXPECT_EQ(g.JXPOPENMENU, kTaskbarMenu);
    press(g.JXPMWinX + 40, g.JXPMWinY + 4);  // "Cascade": no command
    EXPECT_EQ(listed(), (List{11}));
    EXPECT_EQ(g.JXPOPENMENU, 0);
}

}  // namespace
}  // namespace rd::test
