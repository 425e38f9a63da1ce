// The XP command bank: windows and variants by number, the cascades that
// leave every menu open, the closing of the menus after everything else, and
// the window-menu commands on the closer.
#include "xp/shell/command_bank.h"

#include "xp/shell/descriptor.h"
#include "xp/shell/desktop.h"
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

// Every window command, through the frame: the window drawn with its frame,
// its taskbar button when it has one, and the closer's modes on it.
TEST_F(XpCommandBank, EveryWindowCommandOpensItsWindowWithFrameAndButtonThroughTheModes) {
    // clang-format off
    const std::pair<int, int> commands[] = {
        {2, 14}, {5, 8}, {7, 14}, {9, 14}, {10, 0}, {11, 1}, {12, 2}, {13, 3}, {14, 4}, {16, 6}, {18, 16},
        {20, 26}, {21, 28}, {22, 30}, {24, 33}, {31, 31}, {70, 7}, {72, 9}, {73, 11}, {74, 12}, {75, 13},
        {77, 17}, {78, 18}, {79, 19}, {80, 20}, {81, 21}, {82, 22}, {84, 24}, {85, 27}, {86, 28}, {87, 29},
        {88, 10}, {89, 32}, {90, 1},
    };
    // clang-format on
    for (const auto& [n, w] : commands) {
        Harness fresh;
        ASSERT_TRUE(fresh.start("xp", StartMode::Boot));
        Game& f = fresh.g;
        fresh.move(300, 330);
        JXPMCBANK(f, n);
        fresh.frame();
        // The left border of the active frame (the title may start over the cap).
        EXPECT_TRUE(sprite_shows(f, "JXPwindow_border1", 0, f.W31PX[w], f.W31PY[w] + 30)) << n;
        JXPWEXT(f, w);
        const bool button = f.XPTOBAR == 1;
        // The active window's button, its right end past the caption.
        const Bitmap* look = f.sprites.frame("JXPstatusbarapp1", 0, f.fonts);
        EXPECT_EQ(colour_at(f.cv.screen(), kTaskbarXp.x + 110, kTaskbarXp.y + 10) == colour_at(*look, 110, 10), button) << n;
        EXPECT_EQ(f.J31pmain[0] == w, button) << n;

        // The shared dialog and the run-error box close in every mode; the
        // others go through them all.
        if (w != kSharedDialogXp && w != kRunErrorBoxXp) {
            JXPPROGCLOSER(f, w, kMaximise);
            fresh.frame();
            EXPECT_EQ(f.W31MX[w], 1) << n;
            JXPPROGCLOSER(f, w, kUnmaximise);
            JXPPROGCLOSER(f, w, kMinimise);
            fresh.frame();
            EXPECT_FALSE(sprite_shows(f, "JXPwindow_border1", 0, f.W31PX[w], f.W31PY[w] + 30)) << n;
            JXPPROGCLOSER(f, w, kRestore);
            fresh.frame();
            EXPECT_TRUE(sprite_shows(f, "JXPwindow_border1", 0, f.W31PX[w], f.W31PY[w] + 30)) << n;
        }
        JXPPROGCLOSER(f, w, kClose);
        fresh.frame();
        EXPECT_EQ(f.W31MZ[w], 1) << n;
        // The run-error box keeps its hidden entry and hands back to the Run box.
        if (w != kRunErrorBoxXp) {
            EXPECT_EQ(f.JXProgactmax, 0) << n;
        }
    }
}

}  // namespace
}  // namespace rd::test
