// The XP command bank: windows and variants by number, the cascades that
// leave every menu open, the closing of the menus after everything else, and
// the window-menu commands on the closer.
#include "xp/shell/command_bank.h"

#include "xp/shell/descriptor.h"
#include "xp/shell/desktop_xp.h"

namespace rd::test {
namespace {

using XpCommandBank = DesktopXp;

void open_every_menu(Game& g) {
    g.global._program = 1;
    g.JXPOPENMENU = 3;
    g.JXPOPENMENU2 = 900;
    g.JXPOPENMENU3 = 903;
}

bool menus_closed(const Game& g) {
    return g.global._program == 0 && g.JXPOPENMENU == 0 && g.JXPOPENMENU2 == 0 && g.JXPOPENMENU3 == 0;
}

TEST_F(XpCommandBank, OpensItsWindowInItsVariantAndClosesTheMenus) {
    struct Case { int n, window, variant; const char* title; };
    // clang-format off
    const Case cases[] = {
        {2,  14, 11, "Select Card Back"},
        {3,  14, 12, "Options"},
        {5,  8,  3,  "About Solitaire"},
        {6,  14, 3,  "Windows Media Configuration Manager"},
        {7,  14, 0,  ".NET Messenger Service"},
        {9,  14, 13, "Insert disk"},
        {51, 14, 14, "Insert disk"},
        {10, 0,  -1, "My Computer"},
        {16, 6,  -1, "Control Panel"},
        {18, 16, -1, "Local Disk (C:)"},
        {31, 31, -1, "Desktop"},
        {70, 7,  -1, "Minesweeper"},
        {82, 22, -1, "C:\\WINDOWS\\system32\\cmd.exe"},
        {84, 24, -1, "Windows Media Player 9 Series"},
        {85, 27, -1, "Windows XP Tour"},
        {88, 10, -1, "System Properties"},
    };
    // clang-format on
    for (const Case& c : cases) {
        Harness fresh;
        ASSERT_TRUE(fresh.start("xp", StartMode::Boot));
        Game& f = fresh.g;
        open_every_menu(f);
        JXPMCBANK(f, c.n);
        EXPECT_EQ(f.W31MZ[c.window], 0) << c.n;
        EXPECT_EQ(f.JXPWactive, c.window) << c.n;
        if (c.variant >= 0) {
            EXPECT_TRUE(f.MULTIP[c.window].equals(c.variant)) << c.n;
        }
        JXPWEXT(f, c.window);
        EXPECT_EQ(f.XPWNAME, c.title) << c.n;
        EXPECT_TRUE(menus_closed(f)) << c.n;
    }
}

TEST_F(XpCommandBank, CascadesLeaveEveryMenuOpenAndRepeatHarmlessly) {
    struct Case { int n; int level; };
    const Case cases[] = {{900, 2}, {902, 2}, {903, 3}, {906, 3}};
    for (const Case& c : cases) {
        open_every_menu(g);
        for (int k = 0; k < 3; ++k) JXPMCBANK(g, c.n);
        EXPECT_EQ(g.global._program, 1) << c.n;
        EXPECT_EQ(g.JXPOPENMENU, 3) << c.n;
        EXPECT_EQ(c.level == 2 ? g.JXPOPENMENU2 : g.JXPOPENMENU3, c.n) << c.n;
        EXPECT_EQ(c.level == 2 ? g.JXPOPENMENU2P : g.JXPOPENMENU3P, c.level == 2 ? 1 : 2) << c.n;
    }
}

TEST_F(XpCommandBank, ZeroChangesNothingAndANumberWithoutARowOnlyClosesTheMenus) {
    open_every_menu(g);
    JXPMCBANK(g, 0);
    EXPECT_EQ(g.global._program, 1);
    EXPECT_EQ(g.JXPOPENMENU3, 903);
    JXPMCBANK(g, 60);
    EXPECT_TRUE(menus_closed(g));
    EXPECT_TRUE(listed().empty());
}

TEST_F(XpCommandBank, WindowMenuCommandsRunTheCloserOnItsWindow) {
    struct Case { int n; int mz, mx; bool listed; };
    const Case cases[] = {
        {1001, 1, 0, true},   // Minimize
        {1000, 0, 0, true},   // Restore from minimised
        {1002, 0, 1, true},   // Maximize
        {1004, 0, 0, true},   // Restore from maximised
        {1003, 1, 0, false},  // Close
    };
    JXPMCBANK(g, 74);
    g.JXPMWin = 12;
    for (const Case& c : cases) {
        g.JXPOPENMENU = 1000;
        JXPMCBANK(g, c.n);
        EXPECT_EQ(g.W31MZ[12], c.mz) << c.n;
        EXPECT_EQ(g.W31MX[12], c.mx) << c.n;
        EXPECT_EQ(listed().size() == 1, c.listed) << c.n;
        EXPECT_EQ(g.JXPOPENMENU, 0) << c.n;
    }
}

TEST_F(XpCommandBank, ExitClosesSolitaireAndDealDealsAnew) {
    JXPMCBANK(g, 73);
    JXPMCBANK(g, 1);
    EXPECT_EQ(g.W31MZ[kSolitaireXp], 0);
    JXPMCBANK(g, 4);
    EXPECT_EQ(g.W31MZ[kSolitaireXp], 1);
    EXPECT_TRUE(listed().empty());
}

TEST_F(XpCommandBank, TheDriveContentsToggleAndTheRunTextStays) {
    JXPMCBANK(g, 52);
    EXPECT_TRUE(g.MULTIP[16].equals(1));
    JXPMCBANK(g, 52);
    EXPECT_TRUE(g.MULTIP[16].equals(0));
    g.MULTIP[kRunBoxXp].set("hello");
    JXPMCBANK(g, kCommandRunErrorXp);
    EXPECT_TRUE(g.MULTIP[kRunBoxXp].equals(std::string("hello")));
    JXPWEXT(g, kRunErrorBoxXp);
    EXPECT_EQ(g.XPWNAME, "hello");
}

}  // namespace
}  // namespace rd::test
