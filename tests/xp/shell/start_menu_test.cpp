// The XP Start menu's rows, each pressed with the pointer's tip on the row as
// drawn: what it opens or runs, what it closes, whether it sounds, and that
// the press is used up so the dispatcher does not press it again.
#include "xp/shell/start_menu.h"

#include <utility>
#include <vector>

#include "core/hit_test.h"
#include "platform/bitmap.h"
#include "xp/shell/desktop_xp.h"
#include "xp/shell/desktop.h"
#include "xp/shell/menus.h"

namespace rd::test {
namespace {

struct StartMenuXp : DesktopXp {
    void SetUp() override {
        DesktopXp::SetUp();
        h.click(30, 348);  // the Start button
        ASSERT_EQ(g.global._program, 1);
        g.audio.recorder().played.clear();
    }
    bool clicked() const {
        for (const auto& p : g.audio.recorder().played)
            if (p.name == "snd_JXPclick") return true;
        return false;
    }
};

// A name too long for its row would be cut at the row's edge (or short of the
// recent list's arrow); every name ends before it, so the last columns of
// each row's room hold nothing but the column's own colour. "Internet
// Explorer" fills its room to the last column and is left out.
TEST_F(StartMenuXp, EveryRowsNameEndsShortOfItsRowsEdge) {
    struct Case {
        int edge;    // the first column the name may not reach
        int y1, y2;  // the row as drawn
        int background;
    };
    constexpr int kLeft = make_colour(255, 255, 255), kRight = make_colour(211, 229, 250);
    std::vector<Case> cases;
    for (auto [y1, y2] : {std::pair{124, 138}, {145, 165}, {168, 189}, {192, 213}, {215, 238}, {241, 263}})
        cases.push_back({.edge = 112, .y1 = y1 + 7, .y2 = y2 + 7, .background = kLeft});
    cases.push_back({.edge = 209, .y1 = 109 + 7, .y2 = 128 + 7, .background = kRight});  // the arrow's row
    for (auto [y1, y2] : {std::pair{90, 109}, {129, 147}, {147, 166}, {167, 183}, {185, 204}, {204, 221}, {222, 239},
                          {244, 262}, {262, 280}, {282, 299}})
        cases.push_back({.edge = 219, .y1 = y1 + 7, .y2 = y2 + 7, .background = kRight});
    for (const Case& c : cases)
        for (int y = c.y1 + 1; y < c.y2; ++y)
            for (int x = c.edge - 2; x < c.edge; ++x) EXPECT_EQ(colour(x, y), c.background) << x << "," << y;
}

TEST_F(StartMenuXp, TheStartButtonOpensAndClosesTheMenu) {
    g.JXPOPENMENU = kProgramsMenuXp;
    h.click(30, 348);
    EXPECT_EQ(g.global._program, 0);
    EXPECT_EQ(g.JXPOPENMENU, 0);
}

TEST_F(StartMenuXp, EveryRowThatOpensAWindowOpensItAndClosesTheMenu) {
    struct Case {
        const char* row;
        int x, y;  // the tip, on the row as drawn
        int window;
    };
    // clang-format off
    const Case cases[] = {
        {"Windows Media Player", 60,  178 + 7, 24},
        {"Windows Messenger",    60,  202 + 7, 13},
        {"Tour Windows XP",      60,  226 + 7, 27},
        {"My Documents",         160, 99 + 7,  1},
        {"My Pictures",          160, 138 + 7, 3},
        {"My Music",             160, 156 + 7, 2},
        {"My Computer",          160, 175 + 7, 0},
        {"Control Panel",        160, 194 + 7, 6},
        {"Printers and Faxes",   160, 230 + 7, 25},
        {"Search",               160, 271 + 7, 15},
        {"Run",                  160, 290 + 7, 18},
    };
    // clang-format on
    for (const Case& c : cases) {
        Harness fresh;
        ASSERT_TRUE(reach_xp_desktop(fresh));
        Game& f = fresh.g;
        fresh.click(30, 348);
        f.JXPOPENMENU2 = 900;
        f.audio.recorder().played.clear();
        fresh.click(c.x, c.y);
        EXPECT_EQ(f.JXPWactive, c.window) << c.row;
        EXPECT_EQ(f.global._program, 0) << c.row;
        EXPECT_EQ(f.JXPOPENMENU2, 0) << c.row;
        EXPECT_EQ(f.tick, 0) << c.row << ": the dispatcher skipped the press and cleared it";
        bool sound = false;
        for (const auto& p : f.audio.recorder().played) sound = sound || p.name == "snd_JXPclick";
        EXPECT_TRUE(sound) << c.row;
    }
}

TEST_F(StartMenuXp, AProgramRowIsNotAlsoAPressOnTheWindowItOpens) {
    // Messenger opens with its sign-in band under the pointer; the band must
    // not open the sign-in dialog in the same press.
    g.W31PX[13] = 20, g.W31PY[13] = 100, g.W31SX[13] = 200, g.W31SY[13] = 200;
    h.click(60, 202 + 7);
    EXPECT_EQ(g.JXPWactive, 13);
    EXPECT_EQ(g.W31MZ[14], 1);
}

TEST_F(StartMenuXp, SearchShowsTheSearchPane) {
    h.click(160, 271 + 7);
    EXPECT_TRUE(g.MULTIPSRCH[15].equals(1));
}

TEST_F(StartMenuXp, AllProgramsOpensAndClosesWithItsCascades) {
    h.click(50, 301 + 7);
    EXPECT_EQ(g.JXPOPENMENU, kProgramsMenuXp);
    g.JXPOPENMENU2 = 900, g.JXPOPENMENU3 = 903;
    h.click(50, 301 + 7);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    EXPECT_EQ(g.JXPOPENMENU2, 0);
    EXPECT_EQ(g.JXPOPENMENU3, 0);
    EXPECT_EQ(g.global._program, 1);
    EXPECT_FALSE(clicked());
}

TEST_F(StartMenuXp, TheRecentDocumentsRowTogglesItsListAndKeepsTheMenu) {
    h.click(160, 118 + 7);
    EXPECT_EQ(g.JXPOPENMENU, kRecentListXp);
    EXPECT_EQ(g.global._program, 1);
    EXPECT_FALSE(clicked());
    h.click(160, 118 + 7);
    EXPECT_EQ(g.JXPOPENMENU, 0);
}

// Connect To and Help and Support: the menus the Start menu opened close with it.
TEST_F(StartMenuXp, TheRowsWithoutAWindowCloseTheMenuAndTheListItOpened) {
    for (int y : {212, 253}) {
        g.global._program = 1;
        g.JXPOPENMENU = kRecentListXp;
        h.click(160, y + 7);
        EXPECT_EQ(g.global._program, 0) << y;
        EXPECT_EQ(g.JXPOPENMENU, 0) << y;
        EXPECT_EQ(g.JXProgactmax, 0) << y;
        EXPECT_TRUE(clicked()) << y;
    }
}

// Accessories' last row, "Wordpad", reaches down over the taskbar band and
// the new window's own button: the press is the row's alone.
TEST_F(StartMenuXp, AMenuRowOverTheTaskbarIsNotAlsoATaskbarPress) {
    h.click(30, 348);  // closed again, to open My Computer first
    JXPPROGOPENER(g, 0);
    h.frame();
    h.press(30, 350);  // the pointer as it is, not its tip
    h.press(50, 308);  // All Programs
    h.move(200, 209);  // Accessories
    h.frames(3);
    h.move(296, 336);
    h.frames(3);
    h.press(296, 336);  // Wordpad
    h.frames(3);
    EXPECT_EQ(g.JXPWactive, 29);
    EXPECT_EQ(g.W31MZ[29], 0);
    EXPECT_EQ(g.W31MZ[0], 0);
}

TEST_F(StartMenuXp, WhileAllProgramsIsOpenTheLowerRightRowsAreTheMenusOwn) {
    h.click(50, 301 + 7);
    // On "Control Panel" as drawn, which the programs menu covers: its
    // press goes to the programs menu's rows ("MSN" lies there).
    h.click(200, 194 + 7);
    EXPECT_NE(g.JXPWactive, 6);
    EXPECT_EQ(g.global._program, 1);
}

TEST_F(StartMenuXp, WhileAllProgramsIsOpenTheFootIsTheMenusToo) {
    h.click(50, 301 + 7);
    // "Windows Messenger" of the programs menu lies over Turn Off Computer.
    h.move(150, 312);
    h.press(150, 312);
    EXPECT_TRUE(desktop_phase_xp(g));
    EXPECT_EQ(g.JXPWactive, 13);
}

TEST_F(StartMenuXp, TheRowsMeetingAtOneBoundaryBothLeaveIt) {
    g.global._posX = 160, g.global._posY = 109;
    h.press(160, 109);
    EXPECT_EQ(g.global._program, 1);
    EXPECT_EQ(g.JXPOPENMENU, 0);
    EXPECT_EQ(g.JXProgactmax, 0);
}

TEST_F(StartMenuXp, TheRowsWithoutAnActionLeaveTheMenuOpen) {
    for (int y : {106, 131, 155, 252}) {
        h.click(60, y + 7);
        EXPECT_EQ(g.global._program, 1) << y;
        EXPECT_EQ(g.JXProgactmax, 0) << y;
    }
}

TEST_F(StartMenuXp, LogOffAndTurnOffOpenTheirDialogs) {
    h.click(90, 320 + 7);
    EXPECT_EQ(g.global._program, 0);
    EXPECT_FALSE(desktop_phase_xp(g));
}

TEST_F(StartMenuXp, APressBesideTheMenuClosesIt) {
    h.click(350, 100);
    EXPECT_EQ(g.global._program, 0);
}

}  // namespace
}  // namespace rd::test
