/*
 * Checks the state that Windows 3.1 window operations leave in a Game. A window is a number into
 * parallel arrays: W31PX, W31PY, W31SX and W31SY hold its rectangle, W31MZ is 1 while it is hidden
 * and W31MX is 1 while it is maximised. Number 0 is Program Manager, 1 to 5 are its groups and 7
 * to 20 are programs. Many tests open a program with exec_J31, which also makes it J31winac, then
 * call J31maximize, whose argument picks Program Manager (0) or the active window (1). Minimised
 * programs go into J31pmain, where -1 marks a free slot.
 */
#include "win31/windows/window_operations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "core/game.h"
#include "core/reset.h"
#include "win31/windows/read_me.h"

namespace rd {
namespace {

Rect rect_of(const Game& g, int w) { return Rect::sized(g.W31PX[w], g.W31PY[w], g.W31SX[w], g.W31SY[w]); }
// The rectangle a maximised group goes back to; its corner is an offset from Program Manager's
// corner, not a screen position.
Rect saved_of(const Game& g, int w) { return Rect::sized(g.W31TPX[w], g.W31TPY[w], g.W31TSX[w], g.W31TSY[w]); }

struct Win31Operations : ::testing::Test {
    Game g{1};
    void SetUp() override {
        // Must come before the placing below, since it puts the window state back to its starting
        // values.
        resetvar(g, 0);
        place_window31(0, kProgramManagerRestored31);
        g.W31MZ[0] = 0;
    }
    void place_window31(int w, const Rect& r) {
        g.W31PX[w] = r.x1;
        g.W31PY[w] = r.y1;
        g.W31SX[w] = r.w();
        g.W31SY[w] = r.h();
    }
};

// exec_J31 gets group and icon; window and start are what must result. Window 18 has two rows
// because two icons open it.
struct OpeningCase {
    int group, icon, window;
    Rect start;
};

// clang-format off
constexpr OpeningCase kOpenings[] = {
    {.group = 2, .icon = 8,  .window = 7,  .start = Rect::sized(136, 75, 178, 181)},  // Calculator
    {.group = 2, .icon = 9,  .window = 8,  .start = Rect::sized(125, 53, 208, 220)},  // Clock
    {.group = 2, .icon = 12, .window = 9,  .start = Rect::sized(99, 99, 300, 96)},    // Media Player
    {.group = 5, .icon = 3,  .window = 10, .start = Rect::sized(64, 75, 379, 208)},   // MWAV
    {.group = 2, .icon = 13, .window = 11, .start = Rect::sized(0, 0, 317, 169)},     // Sound Recorder
    {.group = 2, .icon = 4,  .window = 12, .start = Rect::sized(21, 16, 457, 290)},   // Notepad
    {.group = 3, .icon = 2,  .window = 13, .start = Rect::sized(163, 63, 163, 235)},  // Minesweeper
    {.group = 2, .icon = 11, .window = 14, .start = Rect::sized(11, 25, 457, 281)},   // Character Map
    {.group = 1, .icon = 2,  .window = 15, .start = Rect::sized(64, 80, 383, 182)},   // Control Panel
    {.group = 1, .icon = 3,  .window = 16, .start = Rect::sized(50, 50, 429, 257)},   // Print Manager
    {.group = 1, .icon = 7,  .window = 17, .start = Rect::sized(9, 36, 387, 311)},    // PIF Editor
    {.group = 1, .icon = 8,  .window = 18, .start = Rect::sized(3, 0, 474, 306)},     // Read Me
    {.group = 2, .icon = 1,  .window = 18, .start = Rect::sized(3, 0, 474, 306)},     // Write
    {.group = 2, .icon = 3,  .window = 19, .start = Rect::sized(32, 34, 442, 272)},   // Terminal
    {.group = 5, .icon = 6,  .window = 20, .start = Rect::sized(64, 75, 378, 269)},   // MWUNDEL
};
// clang-format on

TEST_F(Win31Operations, EachProgramIconOpensItsWindowAtItsStartActiveEvenWhenMovedBefore) {
    for (const auto& c : kOpenings) {
        SCOPED_TRACE(c.window);
        resetvar(g, 0);
        place_window31(c.window, Rect::sized(1, 2, 30, 40));  // dragged elsewhere before
        exec_J31(g, c.group, c.icon);
        EXPECT_EQ(rect_of(g, c.window), c.start);
        EXPECT_EQ(g.W31MZ[c.window], 0);
        EXPECT_EQ(g.J31winac, c.window);
        EXPECT_EQ(g.window, c.group);
    }
}

// Nothing is reset between rows, so a pair that opened a window would fail the later rows too.
// Some pairs lie just past an end: group 2 has 13 icons, so 14 is tried.
TEST_F(Win31Operations, IconsWithoutAProgramAndNumbersOutsideTheGroupsChangeNothing) {
    // clang-format off
    constexpr struct { int group, icon; } kNothing[] = {
        {1, 1}, {1, 4}, {1, 5}, {1, 6}, {1, 9}, {2, 2}, {2, 5}, {2, 6}, {2, 7}, {2, 10}, {2, 14},
        {3, 1}, {3, 3}, {4, 1}, {5, 1}, {5, 2}, {5, 4}, {5, 5}, {5, 7}, {0, 8}, {6, 1}, {15, 0}, {15, 13},
    };
    // clang-format on
    for (const auto& c : kNothing) {
        SCOPED_TRACE(testing::Message() << c.group << ", " << c.icon);
        exec_J31(g, c.group, c.icon);
        for (int w = 7; w <= 20; ++w) EXPECT_EQ(g.W31MZ[w], 1);
        EXPECT_EQ(g.J31winac, 1);
        EXPECT_EQ(g.J31mactive, 0);
    }
}

// The box number is 108 plus the icon: 108 + 1 = 109 and 108 + 12 = 120.
TEST_F(Win31Operations, ControlPanelAppletsOpenTheirBoxFromOneToTwelve) {
    exec_J31(g, 15, 1);
    EXPECT_EQ(g.J31mactive, 109);
    exec_J31(g, 15, 12);
    EXPECT_EQ(g.J31mactive, 120);
}

// Both icons open window 18, so J31WRR tells them apart afterwards: 1 for Read Me, 0 for Write.
// Text typed before is lost, as opening replaces J31WRT.
TEST_F(Win31Operations, ReadMeAndWriteShareOneWindowAndTheLastOpeningChoosesTheDocument) {
    g.J31WRT = "typed";
    exec_J31(g, 1, 8);
    EXPECT_EQ(g.J31WRR, 1);
    EXPECT_EQ(g.J31WRT, kReadMe31);
    exec_J31(g, 2, 1);
    EXPECT_EQ(g.J31WRR, 0);
    EXPECT_EQ(g.J31WRT, "");
}

TEST(Win31ReadMe, HoldsTwentyLinesOfAtMostSeventySevenCharacters) {
    const std::string text{kReadMe31};
    EXPECT_EQ(text.size(), 789u);
    int lines = 1;
    size_t longest = 0, from = 0;
    // '#' separates lines, so 19 of them make 20 lines and the count starts at 1. The step must
    // move from past the '#' before find uses it.
    for (size_t at = text.find('#'); at != std::string::npos; from = at + 1, at = text.find('#', from), ++lines)
        longest = std::max(longest, at - from);
    EXPECT_EQ(lines, 20);
    // No '#' follows the last line, so the loop does not measure it and its length is taken here.
    EXPECT_LE(std::max(longest, text.size() - from), 77u);
}

TEST_F(Win31Operations, MinesweeperOpensOnANewGameEveryTime) {
    g.minetime = 55;
    g.minstatus = 10;
    exec_J31(g, 3, 2);
    EXPECT_EQ(g.minetime, 0);
    EXPECT_EQ(g.minstatus, 0);
}

// For a fixed window the call that maximises others hides it instead. Slots 0 and 2 are taken, so
// 1 is the lowest free one.
TEST_F(Win31Operations, AFixedWindowMinimisesToTheLowestFreeSlotAndProgramManagerTakesOver) {
    exec_J31(g, 2, 8);  // Calculator
    g.J31menuv1 = 2;
    g.J31pmain[0] = 12;
    g.J31pmain[2] = 16;
    J31maximize(g, 1);
    EXPECT_EQ(g.J31pmain[1], 7);
    EXPECT_EQ(g.W31MZ[7], 1);
    EXPECT_EQ(g.tick, 1);
    EXPECT_EQ(g.J31winac, 0);
    EXPECT_EQ(g.J31menuv1, 0);
    EXPECT_EQ(rect_of(g, 7), Rect::sized(136, 75, 178, 181));

    // Already hidden: a second press of the button changes nothing.
    g.J31winac = 7;
    // With tick back at 0, a second effect would show; slot 3 is the next that would be filled.
    g.tick = 0;
    J31maximize(g, 1);
    EXPECT_EQ(g.tick, 0);
    EXPECT_EQ(g.J31pmain[3], -1);
}

TEST_F(Win31Operations, SizableProgramsAndTheTwoPlayersMaximiseOverTheScreenAndRestore) {
    // Naming std::tuple in the first row gives the other braced rows their type.
    for (const auto& [group, icon, w] : {std::tuple{2, 4, 12}, {2, 12, 9}, {2, 13, 11}, {1, 7, 17}}) {
        SCOPED_TRACE(w);
        exec_J31(g, group, icon);
        const Rect start = rect_of(g, w);
        J31maximize(g, 1);
        EXPECT_EQ(rect_of(g, w), kMaximised31);
        EXPECT_EQ(g.W31MX[w], 1);
        EXPECT_EQ(g.W31MZ[w], 0);
        J31maximize(g, 1);
        EXPECT_EQ(rect_of(g, w), start);
        EXPECT_EQ(g.W31MX[w], 0);
    }
}

// J31maximize chooses by W31MX, not by the rectangle. The first call saves (40, 40, 200, 100);
// reopening sets the start rectangle but leaves W31MX at 1 and the saved one untouched, so the
// next call restores it.
TEST_F(Win31Operations, OpeningAMaximisedWindowKeepsItMaximisedAndRestoresTheSavedRectangle) {
    exec_J31(g, 2, 4);
    place_window31(12, Rect::sized(40, 40, 200, 100));
    J31maximize(g, 1);
    exec_J31(g, 2, 4);
    EXPECT_EQ(g.W31MX[12], 1);
    EXPECT_EQ(rect_of(g, 12), Rect::sized(21, 16, 457, 290));
    J31maximize(g, 1);
    EXPECT_EQ(rect_of(g, 12), Rect::sized(40, 40, 200, 100));
}

// Program Manager starts at (49, 34), so the saved offset is 80 - 49 = 31 and 60 - 34 = 26. After
// the drag to (10, 20) the group returns to 10 + 31 = 41 and 20 + 26 = 46.
TEST_F(Win31Operations, AGroupFillsProgramManagerAndComesBackAtItsOffsetAfterProgramManagerMoved) {
    place_window31(2, Rect::sized(80, 60, 200, 120));
    g.J31winac = 2;
    J31maximize(g, 1);
    EXPECT_EQ(rect_of(g, 2), Rect::sized(54, 68, 378, 217));
    EXPECT_EQ(saved_of(g, 2), Rect::sized(31, 26, 200, 120));
    place_window31(0, Rect::sized(10, 20, 388, 256));  // Program Manager dragged
    J31maximize(g, 1);
    EXPECT_EQ(rect_of(g, 2), Rect::sized(41, 46, 200, 120));
    EXPECT_EQ(g.W31MX[2], 0);
}

// Maximised, Program Manager's corner is (-5, -5), so group 3 fills from -5 + 5 = 0 and -5 + 34 =
// 29. The other groups keep their size but lose their position, moving 5 pixels right per number:
// group 2 lands at x 10, then at 54 + 10 = 64 after the restore.
TEST_F(Win31Operations, ProgramManagerMaximisedAndRestoredLaysItsGroupsOutAgain) {
    for (int w = 1; w <= 5; ++w) place_window31(w, Rect::sized(100, 100, 150 + w, 90));
    g.W31MX[3] = 1;
    J31maximize(g, 0);
    EXPECT_EQ(rect_of(g, 0), kMaximised31);
    EXPECT_EQ(g.W31MX[0], 1);
    EXPECT_EQ(rect_of(g, 3), Rect::sized(0, 29, 480, 331));
    for (int w : {1, 2, 4, 5}) EXPECT_EQ(rect_of(g, w), Rect::sized(5 * w, 29, 150 + w, 90)) << w;
    J31maximize(g, 0);
    EXPECT_EQ(rect_of(g, 0), kProgramManagerRestored31);
    EXPECT_EQ(g.W31MX[0], 0);
    EXPECT_EQ(rect_of(g, 3), Rect::sized(54, 68, 378, 217));
    for (int w : {1, 2, 4, 5}) EXPECT_EQ(rect_of(g, w), Rect::sized(54 + 5 * w, 68, 150 + w, 90)) << w;
}

TEST_F(Win31Operations, NoActiveWindowLeavesTheRightHandButtonAlone) {
    g.J31winac = -1;
    J31maximize(g, 1);
    EXPECT_EQ(g.tick, 0);
    EXPECT_EQ(g.J31pmain[0], -1);
}

// Windows 7, 8 and 9 take slots 0 to 2; freeing slot 1 sends window 12 there and not to 3. With
// slots 0 to 19 full, window 7 gets none.
TEST_F(Win31Operations, DesktopSlotsFillTheLowestHoleAndStopWhenAllTwentyAreTaken) {
    for (int i = 0; i < 3; ++i) chkdesktop(g, 7 + i);
    g.J31pmain[1] = -1;
    chkdesktop(g, 12);
    EXPECT_EQ(g.J31pmain[1], 12);
    EXPECT_EQ(g.J31pmain[3], -1);
    for (int i = 0; i < 20; ++i) g.J31pmain[i] = 8;
    chkdesktop(g, 7);
    EXPECT_EQ(g.J31pmain[19], 8);
    EXPECT_EQ(g.J31pmain[20], -1);  // entry 20 is past the desktop's slots
}

TEST_F(Win31Operations, ProgramInfoNamesEveryDesktopIconAndKeepsTheLastForWindowsWithout) {
    // clang-format off
    constexpr struct { int w, frame; const char* caption; } kIcons[] = {
        {0, 9, "Program#Manager"}, {7, 16, "Calculator"}, {8, 17, "   Clock"}, {10, 26, "   MWAV"},
        {12, 12, "Notepad"}, {13, 23, "Minesweeper"}, {14, 19, "Character#    Map"},
        {15, 1, "  Control#   Panel"}, {16, 2, "  Print# Manager"}, {17, 6, "PIF Editor"},
        {18, 7, "Write"}, {19, 11, "Terminal"}, {20, 29, "MWUNDEL"},
    };
    // clang-format on
    for (const auto& c : kIcons) {
        program_info(g, c.w);
        EXPECT_EQ(g.J31progicon, c.frame) << c.w;
        EXPECT_EQ(g.J31progname, c.caption) << c.w;
    }
    // program_info leaves both fields alone for these numbers, so window 20's values remain. That
    // row must therefore stay last in the table above.
    for (int w : {-1, 1, 5, 6, 9, 11, 21, 80}) {
        program_info(g, w);
        EXPECT_EQ(g.J31progicon, 29) << w;
        EXPECT_EQ(g.J31progname, "MWUNDEL") << w;
    }
}

// -1 means no selection. Mode 0 spares the active group, 1 and 3 clear it too, 2 also clears
// J31selicon, and -1 does nothing. Entry 15 is kept in all five modes.
TEST_F(Win31Operations, BlankiconClearsSelectionsByMode) {
    // clang-format off
    constexpr struct { int mode; bool others_cleared, active_cleared, group_icon_cleared; } kModes[] = {
        {-1, false, false, false}, {0, true, false, false}, {1, true, true, false},
        {2, true, true, true}, {3, true, true, false},
    };
    // clang-format on
    for (const auto& c : kModes) {
        SCOPED_TRACE(c.mode);
        g.J31winac = 1;
        for (int w = 1; w <= 5; ++w) g.J31seliconw[w] = 2;
        g.J31seliconw[15] = 3;
        g.J31selicon = 4;
        blankicon(g, c.mode);
        EXPECT_EQ(g.J31seliconw[1], c.active_cleared ? -1 : 2);
        for (int w = 2; w <= 5; ++w) EXPECT_EQ(g.J31seliconw[w], c.others_cleared ? -1 : 2);
        EXPECT_EQ(g.J31seliconw[15], 3);
        EXPECT_EQ(g.J31selicon, c.group_icon_cleared ? -1 : 4);
    }
}

TEST_F(Win31Operations, ChklimitCountsTheActiveGroupsIconsOnly) {
    // clang-format off
    constexpr struct { int active, icons; } kLimits[] = {
        {1, 8}, {2, 13}, {3, 2}, {4, 0}, {5, 7}, {0, 0}, {6, 0}, {7, 0}, {15, 0}, {-1, 0},
    };
    // clang-format on
    for (const auto& c : kLimits) {
        g.J31winac = c.active;
        // Starting from 99 proves that 0 is written and not left over. Window 15 gets 0 too,
        // though exec_J31 accepts icons 1 to 12 for it.
        g.limicon = 99;
        chklimitJ31(g);
        EXPECT_EQ(g.limicon, c.icons) << c.active;
    }
}

}  // namespace
}  // namespace rd
