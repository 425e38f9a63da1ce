// The NT 4.0 command bank, command by command: the window each opens, the
// settings each changes, the cascade levels, and the menus every other
// command closes.
#include "nt4/desktop/command_bank.h"

#include <gtest/gtest.h>

#include "nt4/desktop/desktop_nt4.h"

namespace rd::test {
namespace {

using CommandBankNt4 = DesktopNt4;

TEST_F(CommandBankNt4, EveryOpeningCommandOpensItsWindowAndClosesTheMenus) {
    struct Case {
        int n, w;
    };
    // The window number cannot be worked out from the command number: 24 opens 14, but 25 opens 8
    // and 51 opens 11.
    const Case cases[] = {
        {21, 13}, {23, 9},  {24, 14}, {25, 8},  {26, 15}, {27, 16}, {28, 17}, {29, 18}, {30, 19},
        {31, 20}, {32, 21}, {33, 22}, {34, 23}, {35, 24}, {36, 25}, {37, 26}, {38, 27}, {39, 28},
        {40, 10}, {41, 12}, {42, 29}, {43, 30}, {44, 31}, {51, 11}, {52, 7},
    };
    for (const Case& c : cases) {
        // A new desktop for each case, since a window left open by an earlier command would
        // already read as shown.
        Harness fresh;
        boot_nt4_desktop(fresh);
        Game& f = fresh.g;
        f.global._program = 1;
        f.JXPOPENMENU = 1002, f.JXPOPENMENU2 = 900, f.JXPOPENMENU3 = 904;
        JNT4MCBANK(f, c.n);
        EXPECT_EQ(f.W31MZ[c.w], 0) << c.n;
        EXPECT_EQ(f.JXPWactive, c.w) << c.n;
        EXPECT_EQ(f.global._program, 0) << c.n;
        // One sum covers the three menu levels, which start at 1002, 900 and 904.
        EXPECT_EQ(f.JXPOPENMENU + f.JXPOPENMENU2 + f.JXPOPENMENU3, 0) << c.n;
    }
}

TEST_F(CommandBankNt4, TheCascadeCommandsOpenTheirLevelAndLeaveTheRestOpen) {
    struct Case {
        int n;
        int level2, level3;
    };
    // 900 and 903 fill the second level, 904 and 906 the third. Both levels are zeroed before each
    // command, so a value found afterwards was put there by that command.
    for (const Case c : {Case{900, 900, 0}, Case{903, 903, 0}, Case{904, 0, 904}, Case{906, 0, 906}}) {
        g.global._program = 1;
        g.JXPOPENMENU = 1002, g.JXPOPENMENU2 = 0, g.JXPOPENMENU3 = 0;
        JNT4MCBANK(g, c.n);
        EXPECT_EQ(g.JXPOPENMENU2, c.level2) << c.n;
        EXPECT_EQ(g.JXPOPENMENU3, c.level3) << c.n;
        EXPECT_EQ(g.JXPOPENMENU, 1002) << c.n;
        EXPECT_EQ(g.global._program, 1) << c.n;
    }
    EXPECT_EQ(g.JXPOPENMENU2P, 1);
    EXPECT_EQ(g.JXPOPENMENU3P, 2);
}

TEST_F(CommandBankNt4, TheClockCommandsSetAndToggleItsSettings) {
    struct Case {
        int n;
        int mode, seconds, date;
    };
    // From mode 0 with both options on, 9 sets mode 1, the two 7s turn the seconds off and on
    // again, 8 turns the date off and 6 sets mode 0.
    g.J31clockm = 0, g.J31clockss = 1, g.J31clocksd = 1;
    // Applied in order, each on what the one before left.
    for (const Case c : {Case{9, 1, 1, 1}, Case{7, 1, 0, 1}, Case{7, 1, 1, 1}, Case{8, 1, 1, 0}, Case{6, 0, 1, 0}}) {
        JNT4MCBANK(g, c.n);
        EXPECT_EQ(g.J31clockm, c.mode) << c.n;
        EXPECT_EQ(g.J31clockss, c.seconds) << c.n;
        EXPECT_EQ(g.J31clocksd, c.date) << c.n;
    }
}

TEST_F(CommandBankNt4, TheCardGameCommandsOpenItsDialogsAndCloseIt) {
    JNT4MCBANK(g, 51);
    JNT4MCBANK(g, 2);
    EXPECT_EQ(g.W31WC[11], 1);
    // Sent while the first dialog is still up: the second takes its place in W31WC, with no close
    // in between.
    JNT4MCBANK(g, 3);
    EXPECT_EQ(g.W31WC[11], 2);
    EXPECT_EQ(g.W31WCT, "Options");
    JNT4MCBANK(g, 4);
    EXPECT_EQ(g.W31MZ[11], 1);
}

TEST_F(CommandBankNt4, TheWindowMenuCommandsActOnItsWindow) {
    struct Case {
        int n;
        int minimised, maximised;
    };
    JNT4MCBANK(g, 24);
    // The window menu's commands carry no window number; they act on the one named here, which
    // command 24 has just opened.
    g.JXPMWin = 14;
    for (const Case c : {Case{1001, 1, 0}, Case{1000, 0, 0}, Case{1002, 0, 1}, Case{1004, 0, 0}, Case{1003, 1, 0}}) {
        JNT4MCBANK(g, c.n);
        EXPECT_EQ(g.W31MZ[14], c.minimised) << c.n;
        EXPECT_EQ(g.W31MX[14], c.maximised) << c.n;
    }
    // 1001 and 1003 both leave the minimised flag at 1. The empty list shows that 1003 closed the
    // window, as a minimised one stays listed.
    EXPECT_TRUE(listed().empty());
}

TEST_F(CommandBankNt4, TheSoundRecordersNoticeIsTheMessageBoxVariant) {
    JNT4MCBANK(g, 100);
    // Variant 38 of window 1 is the box that the descriptor titles "Sound Recorder".
    EXPECT_TRUE(g.MULTIP[1].equals(38));
    EXPECT_EQ(g.JXPWactive, 1);
}

TEST_F(CommandBankNt4, NumbersWithoutACommandChangeNothingButTheMenus) {
    for (int n : {0, -3}) {
        g.global._program = 1;
        JNT4MCBANK(g, n);
        EXPECT_EQ(g.global._program, 1) << n;
    }
    // Unlike 0 and -3, 5 does close the Start menu, though it opens no window.
    JNT4MCBANK(g, 5);
    EXPECT_EQ(g.global._program, 0);
    EXPECT_TRUE(listed().empty());
}

}  // namespace
}  // namespace rd::test
