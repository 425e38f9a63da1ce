/*
 * Checks what resetvar and reiniciar do to a Game by setting fields, running one of them and
 * comparing the results. Most tests first call dirty, which moves fields away from their reset
 * values, so that a field the reset skips shows up. Others set by hand the fields that must last.
 * The edition and ops are set before the reset where a test depends on them, and each test builds
 * its own Game, so no state passes between tests.
 */
#include "core/reset.h"
#include <gtest/gtest.h>
#include <set>
#include "core/game.h"
#include "core/registry.h"
#include "ed95/shell/roles.h"
#include "nt4/desktop/roles.h"
#include "server/roles.h"
#include "w2k/roles.h"
#include "win31/roles.h"

namespace rd {
namespace {

// Marks every kind of value so a test can see what a reset touched.
void dirty(Game& g) {
    // Each mark on a field the reset rewrites has to differ from its reset value, or the tests
    // would prove nothing. That is why _vismous and W31MZ[7] are set to 0, since the reset gives
    // them 1. userxp and vistabg are marked to show that they last.
    g.global._fileloader = 9.1;
    g.global._bios_time = 77;
    g.global._bios_paused = 12;
    g.global._posX = 100;
    g.global._busy = 2;
    g.global._program = 1;
    g.global._writingin = 3;
    g.global.touchclick = 1;
    g.global._vismous = 0;
    g.global.dosp = "old#history";
    g.dost = "dir";
    g.tabIndex = 4;
    g.JNT4IP[0] = "10";
    g.JNT4IP[4] = "1";
    g.JNT4run = "cmd";
    g.W31PX[7] = 30;
    g.W31MZ[7] = 0;
    g.W31MX[7] = 1;
    g.MULTIP[18].set("calc");
    g.MULTIPSRCH[3].set(2.0);
    g.PROGACTIVITY[0] = 7;
    g.J31pmain[0] = 7;
    g.JXProgactmax = 1;
    g.JXPWactive = 7;
    g.JXPDESKSEL = 2;
    g.JXPOPENMENU = 3;
    g.nvdrwttvar = 1;
    g.nvdrwttxt = "tip";
    g.errorblue = 5;
    g.userxp[2] = "Guest";
    g.vistabg = 3;
    g.pricol = 255;
    g.calcdigit = "42";
    g.J31winac = 3;
    g.J31NTP = "notes";
    g.multipurposes = 2;
    g.NVTXT[1] = "link";
    g.JXPSOLDCKMO = 1;
    g.JXPSOLTMPBCK = 5;
}

TEST(ResetTest, ModeOtherThanZeroChangesNothing) {
    Game g(1);
    dirty(g);
    for (int mode : {1, -1, 2}) resetvar(g, mode);
    // Built with the same argument and dirtied in the same way as g, so any difference can only
    // come from the resetvar calls.
    Game fresh(1);
    dirty(fresh);
    // Compare every plain value and the first entries of every array.
    for (const auto& entry : core_state_names()) {
        // The turn at -1 asks for the bare name, and 0 to 2 ask for name[0] to name[2]. Both sides
        // get the same question, so a name that does not fit the value's shape needs no special
        // case.
        for (int i = -1; i < 3; ++i) {
            const std::string name = i < 0 ? std::string(entry.name) : std::string(entry.name) + "[" + std::to_string(i) + "]";
            EXPECT_EQ(state_value_text(g, name), state_value_text(fresh, name)) << name;
        }
    }
}

TEST(ResetTest, RebuildsTheEditionState) {
    Game g(1);
    g.ops = kOps95;
    dirty(g);
    resetvar(g, 0);
    EXPECT_EQ(g.global._fileloader, 0);
    EXPECT_EQ(g.global._bios_time, 0);
    EXPECT_EQ(g.global._bios_paused, 0);
    EXPECT_EQ(g.global._posX, 0);
    EXPECT_EQ(g.global._busy, 0);
    EXPECT_EQ(g.global._program, 0);
    EXPECT_EQ(g.global._writingin, 0);
    EXPECT_EQ(g.global.touchclick, 0);
    EXPECT_EQ(g.global._vismous, 1);
    EXPECT_EQ(g.global.dosp, "");
    EXPECT_EQ(g.dost, "");
    EXPECT_EQ(g.tabIndex, -1);
    EXPECT_EQ(g.JNT4run, "");
    // This slot held the text calc, so its kind must change back as well; is_num is asked before
    // num reads the number.
    EXPECT_EQ(g.MULTIP[18].is_num() && g.MULTIP[18].num() == 0, true);
    EXPECT_TRUE(g.MULTIPSRCH[3].equals(0.0));
    EXPECT_EQ(g.JXProgactmax, 0);
    EXPECT_EQ(g.JXPWactive, -1);
    EXPECT_EQ(g.JXPDESKSEL, -1);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    EXPECT_EQ(g.nvdrwttvar, 0);
    EXPECT_EQ(g.nvdrwttxt, "");
    EXPECT_EQ(g.errorblue, 0);
    EXPECT_EQ(g.userxp[2], "Guest");  // the player's accounts outlast a restart
    EXPECT_EQ(g.vistabg, 3);
    EXPECT_EQ(g.pricol, 0);
    EXPECT_EQ(g.calcdigit, "0");
    EXPECT_EQ(g.J31winac, 1);
    EXPECT_EQ(g.J31NTP, "");
    EXPECT_EQ(g.multipurposes, 0);
    EXPECT_EQ(g.NVTXT[1], "");
    EXPECT_EQ(g.JXPSOLDCKMO, 0);
    EXPECT_EQ(g.JXPSOLTMPBCK, 0);
    EXPECT_EQ(g.JXPSOLTMPDCKMO, -1);
    EXPECT_EQ(g.JXPSOLSCOREMO, 1);
}

TEST(ResetTest, SubnetMaskStartsAsClassCAndOtherOctetsEmpty) {
    Game g(1);
    dirty(g);
    resetvar(g, 0);
    // The entries from index 4 to 7 read 255, 255, 0, 0. dirty put 10 at index 0 and 1 at index 4,
    // so both the clearing and the refilling are seen. The list has 12 texts, so kIpOctets may not
    // exceed 12.
    const char* expect[] = {"", "", "", "", "255", "255", "0", "0", "", "", "", ""};
    for (int i = 0; i < kIpOctets; ++i) EXPECT_EQ(g.JNT4IP[i], expect[i]) << i;
}

TEST(ResetTest, EditionsWithoutGeometryLeaveEveryWindowHiddenWithZeroRectangle) {
    // 3.1 has no table; 2000's and the server edition's the controller applies
    // after the reset; a sound-only code runs no table either.
    struct Case { const char* what; const EditionRoles* edition; int ops; };
    for (const Case c : {Case{"none", nullptr, kOpsNone}, Case{"31", &kWin31Roles, kOps31},
                         Case{"2000", &kWin2000Roles, kOpsMeSounds}, Case{"server", &kServerRoles, kOpsVistaSounds},
                         Case{"98 sounds", nullptr, kOps98Sounds}}) {
        Game g(1);
        g.edition = c.edition;
        g.ops = c.ops;
        dirty(g);
        resetvar(g, 0);
        // dirty marks only window 7 and the first place of the two lists, yet the whole range is
        // checked, so stray writes to other windows are caught too.
        for (int w = 0; w < kWindows; ++w) {
            ASSERT_EQ(g.W31MZ[w], 1) << c.what << "/" << w;
            // The bitwise or of the five values is 0 only if each of them is 0, negative numbers
            // included.
            ASSERT_EQ(g.W31PX[w] | g.W31PY[w] | g.W31SX[w] | g.W31SY[w] | g.W31MX[w], 0) << c.what << "/" << w;
            ASSERT_EQ(g.PROGACTIVITY[w], -1);
            ASSERT_EQ(g.J31pmain[w], -1);
        }
    }
}

TEST(ResetTest, KeepsEditionPhaseTypedAnswersOverlayAndBootSlots) {
    Game g(1);
    g.ops = kOpsXp;
    g.global.level = 10;
    g.global._username = "Android";
    g.global.mousepos = 1;
    g.global.pause = 1;
    g.global.sounds = 0;
    g.global.showkb = 1;
    g.global.datos[4] = 2;
    g.global.ead = 3;
    g.curdetect = "typed";
    g.JXPIGNORE2 = 1;
    g.J31WRR = 1;
    g.calcop = "+";
    resetvar(g, 0);
    EXPECT_EQ(g.ops, kOpsXp);
    EXPECT_EQ(g.global.level, 10);
    EXPECT_EQ(g.global._username, "Android");
    EXPECT_EQ(g.global.mousepos, 1);
    EXPECT_EQ(g.global.pause, 1);
    EXPECT_EQ(g.global.sounds, 0);
    EXPECT_EQ(g.global.showkb, 1);
    EXPECT_EQ(g.global.datos[4], 2);
    EXPECT_EQ(g.global.ead, 3);
    EXPECT_EQ(g.curdetect, "typed");
    EXPECT_EQ(g.JXPIGNORE2, 1);
    EXPECT_EQ(g.J31WRR, 1);
    EXPECT_EQ(g.calcop, "+");
}

TEST(ResetTest, RestartHidesPanelsAndKeyboardButKeepsSideSoundAndAnswers) {
    Game g(1);
    g.ops = kOpsNt4;
    g.global.level = 10;
    g.global._username = "Android";
    g.global.mousepos = 1;
    g.global.pause = 1;
    g.global.sounds = 0;
    g.global.showmouse = 1;
    g.global.showkb = 1;
    g.global.xkb = 40;
    g.global.ykb = 20;
    g.global.touchmode = 1;
    g.global.kbcaps = 1;
    g.global.ead = 5;
    g.global.eaw = 2;
    reiniciar(g);
    EXPECT_EQ(g.ops, kOpsNt4);
    // Here a restart differs from a plain resetvar, which leaves level at 10 in the test above.
    EXPECT_EQ(g.global.level, -7);
    EXPECT_EQ(g.global._username, "Android");
    EXPECT_EQ(g.global.mousepos, 1);
    EXPECT_EQ(g.global.pause, 1);
    EXPECT_EQ(g.global.sounds, 0);
    EXPECT_EQ(g.global.showmouse, 0);
    EXPECT_EQ(g.global.showkb, 0);
    EXPECT_EQ(g.global.xkb, 0);
    // The keyboard goes back to a set height of 210, not to 0 like its xkb.
    EXPECT_EQ(g.global.ykb, 210);
    EXPECT_EQ(g.global.touchmode, 0);
    EXPECT_EQ(g.global.kbcaps, 0);
    EXPECT_EQ(g.global.ead, 0);
    EXPECT_EQ(g.global.eaw, 0);
    EXPECT_EQ(g.global._fileloader, 0);
}

TEST(ResetTest, EveryResetDealsAndLaysANewFieldWithABackInRange) {
    Game g(7);
    g.edition = &kWin95Roles;
    std::set<int> backs;
    // All rounds use one Game, so the draws continue from round to round. JXPSOLBEGIN and
    // minstatus are set again each time to give every reset something to clear.
    for (int i = 0; i < 200; ++i) {
        g.JXPSOLBEGIN = 1;
        g.minstatus = 10;
        resetvar(g, 0);
        ASSERT_GE(g.JXPSOLBCK, 3);
        ASSERT_LE(g.JXPSOLBCK, 14);
        backs.insert(g.JXPSOLBCK);
        EXPECT_EQ(g.JXPSOLBEGIN, 0);
        EXPECT_EQ(g.minstatus, 0);
        EXPECT_EQ(g.JmineL1, 10);
    }
    // The range 3 to 14 holds 12 values, so this size means that each one came up at least once.
    EXPECT_EQ(backs.size(), 12u);
    // The same Game then gives 9 instead of 10, which shows that the field size follows the
    // edition at the time of the reset.
    g.edition = &kNt4Roles;
    resetvar(g, 0);
    EXPECT_EQ(g.JmineL1, 9);
}

TEST(ResetTest, DiscardsTheSharedClippingSurface) {
    Game g(1);
    g.windowsurface = g.cv.surface_create(8, 8);
    // Copied because the reset sets windowsurface to 0, and the old id is needed to show that the
    // surface itself was freed and not just forgotten.
    const int id = g.windowsurface;
    g.surface = g.cv.surface_create(4, 4);
    resetvar(g, 0);
    EXPECT_FALSE(g.cv.surface_exists(id));
    EXPECT_EQ(g.windowsurface, 0);
    EXPECT_TRUE(g.cv.surface_exists(g.surface));
}

}  // namespace
}  // namespace rd
