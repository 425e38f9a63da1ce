// The 95 command bank, command by command: which window each opens, in which
// sub-state and rectangle, what the others do, and which close the menus.
#include <gtest/gtest.h>

#include <string>

#include "core/editions.h"
#include "desktop95.h"
#include "ed95/shell/command_bank.h"
#include "ed95/windows/flows/waiting_variants.h"

namespace rd::test {
namespace {

using CommandBank = Desktop95;

void open_every_menu(Game& g) {
    g.global._program = 1;
    g.JXPOPENMENU = 1002;
    g.JXPOPENMENU2 = 900;
    g.JXPOPENMENU3 = 901;
}

bool menus_closed(const Game& g) {
    return g.global._program == 0 && g.JXPOPENMENU == 0 && g.JXPOPENMENU2 == 0 && g.JXPOPENMENU3 == 0;
}

struct Opens {
    int n;
    int w;
};

// clang-format off
constexpr Opens kWindowCommands[] = {
    {.n = 21, .w = 24}, {.n = 22, .w = 15}, {.n = 23, .w = 23}, {.n = 24, .w = 14}, {.n = 25, .w = 11},
    {.n = 26, .w = 12}, {.n = 27, .w = 18}, {.n = 28, .w = 17}, {.n = 29, .w = 16}, {.n = 30, .w = 19},
    {.n = 31, .w = 7},  {.n = 33, .w = 22}, {.n = 34, .w = 5},  {.n = 35, .w = 4},  {.n = 36, .w = 2},
    {.n = 37, .w = 6},  {.n = 38, .w = 1},  {.n = 39, .w = 10}, {.n = 40, .w = 9},  {.n = 41, .w = 20},
    {.n = 42, .w = 21}, {.n = 43, .w = 25}, {.n = 44, .w = 26}, {.n = 45, .w = 27}, {.n = 46, .w = 28},
    {.n = 47, .w = 29}, {.n = 48, .w = 30}, {.n = 49, .w = 31}, {.n = 50, .w = 15}, {.n = 51, .w = 32},
    {.n = 52, .w = 33}, {.n = 53, .w = 35}, {.n = 54, .w = 36}, {.n = 55, .w = 37}, {.n = 86, .w = 58},
    {.n = 87, .w = 59},
    // The windows no fixed row of the table opens.
    {.n = 56, .w = 0},  {.n = 57, .w = 13}, {.n = 58, .w = 34}, {.n = 59, .w = 34}, {.n = 60, .w = 34},
    {.n = 61, .w = 39}, {.n = 62, .w = 41}, {.n = 63, .w = 55}, {.n = 64, .w = 42}, {.n = 65, .w = 56},
    {.n = 66, .w = 44}, {.n = 67, .w = 47}, {.n = 68, .w = 54}, {.n = 69, .w = 43}, {.n = 70, .w = 45},
    {.n = 71, .w = 57}, {.n = 72, .w = 46}, {.n = 73, .w = 48}, {.n = 74, .w = 49}, {.n = 75, .w = 50},
    {.n = 76, .w = 51}, {.n = 77, .w = 52}, {.n = 78, .w = 53}, {.n = 79, .w = 60}, {.n = 80, .w = 61},
    {.n = 81, .w = 62}, {.n = 82, .w = 63}, {.n = 83, .w = 64},
    {.n = 112, .w = 31}, {.n = 113, .w = 31},
};
// clang-format on

// Every window command opens its window, active and listed, and closes every
// menu level and the Start menu.
TEST_F(CommandBank, EachWindowCommandOpensItsWindowAndClosesTheMenus) {
    for (const Opens& c : kWindowCommands) {
        SCOPED_TRACE("command " + std::to_string(c.n));
        open_every_menu(g);
        J95MCBANK(g, c.n);
        EXPECT_EQ(g.JXPWactive, c.w);
        EXPECT_TRUE(is_listed(g, c.w));
        EXPECT_EQ(g.W31MZ[c.w], 0);
        EXPECT_TRUE(menus_closed(g));
        J95PROGCLOSER(g, c.w, 0);
    }
}

// Every window of the edition has a way in: running every command number in
// turn opens each of the windows 0 to 64 at least once.
TEST_F(CommandBank, EveryWindowOfTheEditionHasACommand) {
    bool opened[65] = {};
    auto run = [&](int n) {
        J95MCBANK(g, n);
        while (g.JXProgactmax > 0) {
            const int w = g.PROGACTIVITY[0];
            if (w >= 0 && w <= 64) opened[w] = true;
            J95PROGCLOSER(g, w, 0);
        }
    };
    for (int n = 1; n < 200; ++n) run(n);
    for (int n = 900; n <= 1004; ++n) run(n);
    for (int w = 0; w <= 64; ++w) {
        if (w == 38 || w == 40) continue;  // numbers the edition leaves unused
        EXPECT_TRUE(opened[w]) << "window " << w;
    }
}

struct Variant {
    int n;
    int variant;
};

// clang-format off
constexpr Variant kVariantCommands[] = {
    {.n = 100, .variant = 0},  {.n = 101, .variant = 1},  {.n = 102, .variant = 16}, {.n = 103, .variant = 7},
    {.n = 104, .variant = 8},  {.n = 105, .variant = 9},  {.n = 106, .variant = 18}, {.n = 108, .variant = 20},
    {.n = 109, .variant = 21}, {.n = 110, .variant = 22}, {.n = 111, .variant = 23},
};
// clang-format on

// A variant command sets window 3's variant and rectangle and opens it; a
// later one replaces the variant in place (a flow's question is answered
// first: a request waits behind it).
TEST_F(CommandBank, VariantCommandsShowTheirDialogInWindowThree) {
    J95MCBANK(g, 36);  // My Computer, so window 3 is not the only one
    for (const Variant& c : kVariantCommands) {
        SCOPED_TRACE("command " + std::to_string(c.n));
        if (is_flow_question(g.MULTIP[3].inum())) J95PROGCLOSER(g, 3, kClose);
        J95MCBANK(g, c.n);
        EXPECT_TRUE(g.MULTIP[3].equals(c.variant));
        EXPECT_EQ(g.JXPWactive, 3);
        EXPECT_EQ(g.PROGACTIVITY[1], 3);
        EXPECT_EQ(g.JXProgactmax, 2);
        EXPECT_EQ(variant_command(c.variant), c.n);
    }
    J95PROGCLOSER(g, 3, kClose);
    J95MCBANK(g, 100);
    EXPECT_EQ(g.W31PX[3], 228);
    EXPECT_EQ(g.W31PY[3], 186);
    EXPECT_EQ(g.W31SX[3], 156);
    EXPECT_EQ(g.W31SY[3], 107);
}

// The variants that no fixed row opens have commands too, and their dialogs
// are opened in the rectangles their painters expect where those are given.
TEST_F(CommandBank, EveryOtherVariantHasItsCommand) {
    for (int v : {2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 36, 37, 38, 39, 40,
                  41, 42, 43}) {
        SCOPED_TRACE("variant " + std::to_string(v));
        const int n = variant_command(v);
        ASSERT_GE(n, 114);
        J95MCBANK(g, n);
        EXPECT_TRUE(g.MULTIP[3].equals(v));
        EXPECT_EQ(g.JXPWactive, 3);
    }
    J95MCBANK(g, variant_command(13));
    EXPECT_EQ(g.W31PX[3], 50);
    EXPECT_EQ(g.W31PY[3], 20);
    EXPECT_EQ(g.W31SX[3], 258);
    EXPECT_EQ(g.W31SY[3], 300);
    EXPECT_EQ(variant_command(17), 0);
    EXPECT_EQ(variant_command(44), 0);
}

// Commands that do nothing: 0 leaves the menus open, a number in no row
// closes them and changes nothing else.
TEST_F(CommandBank, CommandsWithoutEffect) {
    for (int n : {0, -5}) {
        open_every_menu(g);
        J95MCBANK(g, n);
        EXPECT_FALSE(menus_closed(g)) << n;
    }
    for (int n : {107, 99, 150, 999, 1005}) {
        open_every_menu(g);
        J95MCBANK(g, n);
        EXPECT_TRUE(menus_closed(g)) << n;
        EXPECT_EQ(g.JXProgactmax, 0) << n;
    }
}

struct Cascade {
    int n;
    int level;  // 2 or 3
};

constexpr Cascade kCascades[] = {{900, 2}, {905, 2}, {906, 2}, {901, 3}, {902, 3}, {903, 3}, {904, 3}};

// The cascades open their level and keep everything else open; repeating one
// changes nothing.
TEST_F(CommandBank, CascadesOpenTheirLevelAndKeepTheMenusOpen) {
    for (const Cascade& c : kCascades) {
        SCOPED_TRACE("command " + std::to_string(c.n));
        open_every_menu(g);
        g.JXPOPENMENU2P = g.JXPOPENMENU3P = 0;
        J95MCBANK(g, c.n);
        J95MCBANK(g, c.n);
        EXPECT_EQ(g.global._program, 1);
        EXPECT_EQ(g.JXPOPENMENU, 1002);
        if (c.level == 2) {
            EXPECT_EQ(g.JXPOPENMENU2, c.n);
            EXPECT_EQ(g.JXPOPENMENU2P, 1);
            EXPECT_EQ(g.JXPOPENMENU3, 901);
        } else {
            EXPECT_EQ(g.JXPOPENMENU3, c.n);
            EXPECT_EQ(g.JXPOPENMENU3P, 2);
            EXPECT_EQ(g.JXPOPENMENU2, 900);
        }
    }
}

TEST_F(CommandBank, CardGameCommands) {
    J95MCBANK(g, 51);
    g.JXPSOLBEGIN = 1;
    J95MCBANK(g, 1);  // a new deal ends the game begun
    EXPECT_EQ(g.JXPSOLBEGIN, 0);

    g.JXPSOLTMPBCK = 7;  // chosen and cancelled before
    J95MCBANK(g, 2);
    EXPECT_EQ(g.W31WC[32], 1);
    EXPECT_EQ(g.W31WCSX, 263);
    EXPECT_GE(g.W31WCSY, 182);
    EXPECT_EQ(g.JXPSOLTMPBCK, 0);

    g.JXPSOLTMPDCKMO = 1;
    J95MCBANK(g, 3);
    EXPECT_EQ(g.W31WC[32], 2);
    EXPECT_EQ(g.W31WCSX, 256);
    EXPECT_GE(g.W31WCSY, 150);
    EXPECT_EQ(g.JXPSOLTMPDCKMO, -1);

    J95MCBANK(g, 4);
    EXPECT_FALSE(is_listed(g, 32));
    EXPECT_EQ(g.W31MZ[32], 1);
}

TEST_F(CommandBank, DefragmenterStartsAtNothingBehindTheDriveChoice) {
    g.J95Pause = 1;
    g.MULTIP2[8].set(51.0);
    J95MCBANK(g, 32);
    EXPECT_TRUE(g.MULTIP[8].equals(-1));
    EXPECT_TRUE(g.MULTIP2[8].equals(0));
    EXPECT_EQ(g.J95Pause, 0);
    EXPECT_EQ(g.W31PX[8], 52);
    EXPECT_EQ(g.W31PY[8], 117);
    EXPECT_EQ(g.W31SX[8], 283);
    EXPECT_EQ(g.W31SY[8], 117);
    EXPECT_TRUE(is_listed(g, 8));
    EXPECT_TRUE(g.MULTIP[3].equals(19));
    EXPECT_EQ(g.JXPWactive, 3);
}

TEST_F(CommandBank, CopyRestartsItsCount) {
    g.MULTIP[21].set(1.0);
    g.MULTIP2[21].set(33.0);
    g.MULTIP3[21].set(4.0);
    J95MCBANK(g, 42);
    EXPECT_TRUE(g.MULTIP[21].equals(0));
    EXPECT_TRUE(g.MULTIP2[21].equals(0));
    EXPECT_TRUE(g.MULTIP3[21].equals(4));
}

// The Internet Connection Wizard opens in a rectangle that holds the page it
// shows: every control of the page lies inside.
TEST_F(CommandBank, ConnectionWizardRectangleHoldsItsPage) {
    struct Page {
        int n;
        double page;
        int reach_x, reach_y;
    };
    for (const Page& p : {Page{49, 0, 356, 269}, Page{49, 2, 356, 269}, Page{113, 3, 180, 107},
                          Page{49, 4, 180, 107}, Page{112, 5, 201, 114}, Page{49, 5, 201, 114}}) {
        SCOPED_TRACE("command " + std::to_string(p.n) + " page " + std::to_string(p.page));
        if (p.n == 49) g.MULTIP[31].set(p.page);
        J95MCBANK(g, p.n);
        EXPECT_TRUE(g.MULTIP[31].equals(p.page));
        EXPECT_GE(g.W31SX[31], p.reach_x + 4);
        EXPECT_GE(g.W31SY[31], p.reach_y + 4);
        EXPECT_LE(g.W31PX[31] + g.W31SX[31], 480);
        EXPECT_LE(g.W31PY[31] + g.W31SY[31], 336);
    }
}

// A wizard opened from closed starts at its first page; one that is open is
// only brought forward. The configuration wizards open on their own pages.
TEST_F(CommandBank, WizardsOpenedAfreshStartAtTheirFirstPage) {
    for (const Opens& c : {Opens{41, 20}, Opens{61, 39}}) {
        g.MULTIP[c.w].set(4.0);
        J95MCBANK(g, c.n);
        EXPECT_TRUE(g.MULTIP[c.w].equals(0));
        g.MULTIP[c.w].set(2.0);
        J95MCBANK(g, c.n);
        EXPECT_TRUE(g.MULTIP[c.w].equals(2));
    }
    struct FirstPage {
        int n;
        int page;
    };
    for (const FirstPage& c : {FirstPage{58, 0}, FirstPage{59, 6}, FirstPage{60, 11}}) {
        J95MCBANK(g, c.n);
        EXPECT_TRUE(g.MULTIP[34].equals(c.page));
        EXPECT_GE(g.W31SX[34], 338);
        EXPECT_GE(g.W31SY[34], 236);
    }
}

struct WindowMenuAction {
    int n;
    int hidden_before, maximised_before;
    int hidden_after, maximised_after;
};

// clang-format off
constexpr WindowMenuAction kWindowMenuActions[] = {
    {.n = 1000, .hidden_before = 1, .maximised_before = 0, .hidden_after = 0, .maximised_after = 0},
    {.n = 1001, .hidden_before = 0, .maximised_before = 0, .hidden_after = 1, .maximised_after = 0},
    {.n = 1002, .hidden_before = 0, .maximised_before = 0, .hidden_after = 0, .maximised_after = 1},
    {.n = 1004, .hidden_before = 0, .maximised_before = 1, .hidden_after = 0, .maximised_after = 0},
};
// clang-format on

TEST_F(CommandBank, WindowMenuActsOnItsWindow) {
    for (const WindowMenuAction& a : kWindowMenuActions) {
        SCOPED_TRACE("command " + std::to_string(a.n));
        J95MCBANK(g, 37);
        if (a.maximised_before == 1) J95MCBANK(g, 1002);
        if (a.hidden_before == 1) J95PROGCLOSER(g, 6, 1);
        g.JXPMWin = 6;
        open_every_menu(g);
        J95MCBANK(g, a.n);
        EXPECT_EQ(g.W31MZ[6], a.hidden_after);
        EXPECT_EQ(g.W31MX[6], a.maximised_after);
        EXPECT_TRUE(menus_closed(g));
        J95MCBANK(g, 1003);
        EXPECT_FALSE(is_listed(g, 6));
        if (g.W31MX[6] == 1) unmaximise_in_place(g, 6);
    }
}

// A window menu whose window is no window, or is closed by now, only closes
// the menus: a closed window is not shown again without its list entry.
TEST_F(CommandBank, WindowMenuWithoutAnOpenWindowOnlyClosesTheMenus) {
    J95MCBANK(g, 37);
    for (int w : {-1, 81, 5000, 2}) {
        for (int n : {1000, 1002, 1003, 1004}) {
            g.JXPMWin = w;
            open_every_menu(g);
            J95MCBANK(g, n);
            EXPECT_TRUE(menus_closed(g));
            EXPECT_TRUE(is_listed(g, 6));
            EXPECT_EQ(g.JXPWactive, 6);
        }
    }
}

// Another desktop's window menu acts through that edition's own closer, with
// that edition's window numbers; an edition without one is left alone. The
// stand-in closer notes what it was asked in window 80's sub-state.
constexpr int kNoteWindow = 80;
void stand_in_closer(Game& g, int w, int mode) {
    g.MULTIP[kNoteWindow].set(static_cast<double>(w));
    g.MULTIP2[kNoteWindow].set(static_cast<double>(mode));
}

TEST(CommandBankEditions, WindowMenuActsThroughTheRunningEditionsCloser) {
    Game g(1);
    EditionRoles other;
    other.window_closer = stand_in_closer;
    g.edition = &other;
    g.PROGACTIVITY[0] = 50;
    g.JXProgactmax = 1;
    g.JXPMWin = 50;
    g.W31MZ[50] = 0;
    struct Mode {
        int n, mode;
    };
    for (const Mode& m : {Mode{1000, 2}, Mode{1001, 1}, Mode{1002, 3}, Mode{1003, 0}, Mode{1004, 4}}) {
        g.MULTIP2[kNoteWindow].set(-1.0);
        J95MCBANK(g, m.n);
        EXPECT_TRUE(g.MULTIP[kNoteWindow].equals(50));
        EXPECT_TRUE(g.MULTIP2[kNoteWindow].equals(m.mode));
    }
    EXPECT_EQ(g.W31MZ[50], 0);  // the 95 closer did not touch it

    const EditionRoles without;
    g.edition = &without;
    g.global._program = 1;
    J95MCBANK(g, 1003);
    EXPECT_EQ(g.global._program, 0);
    EXPECT_EQ(g.JXProgactmax, 1);
}

}  // namespace
}  // namespace rd::test
