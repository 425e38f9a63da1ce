/*
 * Checks the menu bars of the Windows 3.1 programs: the size of each menu, the text, shortcut,
 * greying and mark of chosen rows, and what running a row does. The tables are read through
 * menu_bar31, fill_menu_rows turns a menu's rows into the game's JXPMD arrays according to the
 * current state, and the bar's run carries out a row's command. Tests name rows without counting
 * separators, while the tables and arrays do count them, so index_of converts between the two.
 */
#include "win31/programs/menu_bars.h"

#include <gtest/gtest.h>

#include <string_view>

#include "core/game.h"
#include "core/reset.h"
#include "support/pixels.h"
#include "support/screen_checks.h"
#include "win31/programs/programs.h"
#include "win31/roles.h"
#include "win31/windows/drop_down.h"
#include "win31/windows/window_operations.h"

namespace rd {
namespace {

// Compared as a string_view, so that the characters are compared and not the pointers.
bool is_line(const MenuRow& r) { return std::string_view(r.text) == "-"; }

// Row `row` of a menu counted as J31menuv2 counts it, separators left out,
// and its index among the rows.
int index_of(const DropDown31& d, int row) {
    // text_row moves on only at rows with text, because && stops before the ++ at a separator.
    // With rows A, "-", B, row 1 gives index 2.
    for (int i = 0, text_row = 0; i < static_cast<int>(d.rows.size()); ++i)
        if (!is_line(d.rows[static_cast<size_t>(i)]) && text_row++ == row) return i;
    // No such row. Callers that index with the result without checking it must ask for rows that
    // exist.
    return -1;
}
int text_rows(const DropDown31& d) {
    int n = 0;
    for (const MenuRow& r : d.rows) n += is_line(r) ? 0 : 1;
    return n;
}

struct Win31ProgramMenus : ::testing::Test {
    Game g{1};
    void SetUp() override { resetvar(g, 0); }
    // Menus are numbered from 1, hence the m - 1. The bar is used unchecked, so w has to be a
    // program that has one.
    const DropDown31& menu(int w, int m) { return menu_bar31(w)->menus[static_cast<size_t>(m - 1)]; }
};

// Each box is its rows' height (15 a row and the outline) but Terminal's
// Settings, a pixel short; every shortcut lies inside its box.
TEST_F(Win31ProgramMenus, EveryProgramHasItsMenusAndTheirBoxesHoldTheirRows) {
    // clang-format off
    constexpr struct { int window; int menus; } kPrograms[] = {{7, 3}, {8, 1}, {12, 4}, {13, 2}, {18, 7}, {19, 6}};
    // clang-format on
    for (const auto& p : kPrograms) {
        // Has to stop the test on a null, because the next line and menu() read through the
        // pointer.
        ASSERT_NE(menu_bar31(p.window), nullptr) << p.window;
        EXPECT_EQ(static_cast<int>(menu_bar31(p.window)->menus.size()), p.menus) << p.window;
        for (int m = 1; m <= p.menus; ++m) {
            const DropDown31& d = menu(p.window, m);
            // 0 leaves the height to the rows. Terminal's Settings has 11 of them, which would
            // make 11 * 15 + 1 = 166, so its 165 is given outright.
            EXPECT_EQ(d.box_h, p.window == 19 && m == 3 ? 165 : 0) << p.window << " " << d.label;
            // A negative shortcut_x means the menu sets no place of its own, so there is nothing
            // to compare with the width.
            if (d.shortcut_x >= 0) {
                EXPECT_LT(d.shortcut_x, d.box_w) << p.window << " " << d.label;
            }
        }
    }
    EXPECT_EQ(text_rows(menu(19, 3)), 11);
    EXPECT_GT(menu(7, 3).box_x + menu(7, 3).box_w, 178);  // Calculator's Help reaches past the window
}

TEST_F(Win31ProgramMenus, RowsCarryTheirTextsShortcutsLinesGreyAndMarks) {
    // clang-format off
    constexpr struct { int window, menu, row; std::string_view text, shortcut; bool line_above, greyed, marked; } kRows[] = {
        {18, 1, 7,  "Exit",                "",               true,  false, false},
        {18, 1, 4,  "Print",               "",               false, true,  false},
        {18, 2, 1,  "Cut",                 "Ctrl+X",         true,  true,  false},
        {18, 2, 6,  "Links...",            "",               true,  false, false},
        {18, 3, 3,  "Go To Page...",       "F4",             false, false, false},
        {18, 5, 1,  "Left",                "",               true,  false, true},
        {18, 5, 5,  "Single Space",        "",               true,  false, true},
        {18, 5, 6,  "1 1/2 Space",         "",               false, false, false},
        {12, 2, 4,  "Delete",              "Del",            false, true,  false},
        {12, 2, 7,  "Word Wrap",           "",               true,  false, false},
        {12, 3, 1,  "Find Next F3",        "",               false, false, false},
        {19, 2, 2,  "Send",                "Ctrl+Shift+Ins", false, true,  false},
        {19, 3, 8,  "Printer Echo",        "",               true,  false, false},
        {19, 5, 3,  "Send Binary File...", "",               true,  true,  false},
        {13, 1, 1,  "Beginner",            "",               true,  false, true},
        {13, 1, 8,  "Exit",                "",               true,  false, false},
        {13, 2, 0,  "Contents",            "F1",             false, false, false},
        {7,  1, 1,  "Paste",               "Ctrl+V",         false, true,  false},  // the clipboard is empty
        {7,  2, 1,  "Standard",            "",               false, false, true},
        {7,  3, 3,  "About Calculator...", "",               true,  false, false},
        {8,  1, 1,  "Digital",             "",               false, false, true},   // the reset's digital face
        {8,  1, 0,  "Analog",              "",               false, false, false},
        {8,  1, 4,  "Seconds",             "",               true,  false, true},
        {8,  1, 6,  "About Clock",         "",               true,  false, false},
    };
    // clang-format on
    for (const auto& r : kRows) {
        SCOPED_TRACE(r.text);
        const DropDown31& d = menu(r.window, r.menu);
        const int i = index_of(d, r.row);
        ASSERT_GE(i, 0);
        // Greying and marks are worked out from the game at this moment, here the state just after
        // a reset.
        fill_menu_rows(g, d.rows);
        EXPECT_EQ(g.JXPMDTXT[i], r.text);
        EXPECT_EQ(g.JXPMDSCT[i], r.shortcut);
        // A separator has no row number of its own, so it is looked for in the entry just before;
        // the first entry has none before it.
        EXPECT_EQ(i > 0 && is_line(d.rows[static_cast<size_t>(i - 1)]), r.line_above);
        EXPECT_EQ(g.JXPMDACT[i] == kGreyed, r.greyed);
        EXPECT_EQ(g.JXPMDI[i] == kMark, r.marked);
    }
}

TEST_F(Win31ProgramMenus, TheStateGreysPasteAndMarksTheClocksSettings) {
    g.calcclpbrd = "5";
    fill_menu_rows(g, menu(7, 1).rows);
    // Paste is entry 1 as well as row 1, as no separator comes before it. With "5" on the
    // clipboard it is no longer greyed.
    EXPECT_EQ(g.JXPMDACT[1], 1);
    g.J31clockm = 1, g.J31clockss = 0, g.J31clocksd = 0;
    fill_menu_rows(g, menu(8, 1).rows);
    // clang-format off
    constexpr struct { int row; bool marked; } kClock[] = {{0, true}, {1, false}, {4, false}, {5, false}};
    // clang-format on
    for (const auto& c : kClock) EXPECT_EQ(g.JXPMDI[index_of(menu(8, 1), c.row)] == kMark, c.marked) << c.row;
}

TEST_F(Win31ProgramMenus, TheClocksSettingsRowsSetItsFaceAndToggleSecondsAndDate) {
    // Runs a row by its number, as choosing it from the open menu would, without drawing or
    // pressing anything.
    const auto choose = [&](int row) { menu_bar31(8)->run(g, menu(8, 1).rows[static_cast<size_t>(index_of(menu(8, 1), row))].command); };
    choose(0);
    EXPECT_EQ(g.J31clockm, 1);
    choose(1);
    EXPECT_EQ(g.J31clockm, 0);
    // The reset leaves seconds and date on, so the first choice of each turns it off, and the
    // second choice of row 5 turns the date back on.
    choose(4);
    choose(5);
    EXPECT_EQ(g.J31clockss, 0);
    EXPECT_EQ(g.J31clocksd, 0);
    choose(5);
    EXPECT_EQ(g.J31clocksd, 1);
    for (int row : {2, 3, 6}) {  // Set Font..., No Title, About Clock
        choose(row);
        EXPECT_EQ(g.J31clockm, 0);
        EXPECT_EQ(g.J31clockss, 0);
        EXPECT_EQ(g.J31clocksd, 1);
    }
}

TEST_F(Win31ProgramMenus, ExitClosesTheActiveWindowAndEveryOtherFileRowOnlyClosesTheMenu) {
    // clang-format off
    constexpr struct { int group, icon, window, exit_row; } kExits[] = {{1, 8, 18, 7}, {2, 4, 12, 7}, {2, 3, 19, 5}, {3, 2, 13, 8}};
    // clang-format on
    for (const auto& e : kExits) {
        SCOPED_TRACE(e.window);
        // Starts each program from a fresh game, so a window left from the round before cannot
        // affect which one is active.
        resetvar(g, 0);
        g.edition = &kWin31Roles;
        exec_J31(g, e.group, e.icon);
        const DropDown31& file = menu(e.window, 1);
        const auto choose = [&](int row) { menu_bar31(e.window)->run(g, file.rows[static_cast<size_t>(index_of(file, row))].command); };
        // Every row above Exit is run in turn, and the window must still be open after them all;
        // for Write these are rows 0 to 6.
        for (int row = 0; row < e.exit_row; ++row) choose(row);
        EXPECT_EQ(g.W31MZ[e.window], 0);
        choose(e.exit_row);
        EXPECT_EQ(g.W31MZ[e.window], 1);
        // A closed window must not stay the active one, or later commands would still go to it.
        EXPECT_NE(g.J31winac, e.window);
    }
}

// Drawn as the shell draws an open menu: Terminal's short Settings box and
// the Paragraph menu's marks at their own place.
TEST_F(Win31ProgramMenus, TerminalsSettingsBoxEndsAPixelShortAndParagraphsMarksStandApart) {
    constexpr int kBackdrop = 255, kBlack = 0;
    g.edition = &kWin31Roles;
    g.cv.resize_screen(480, 360);
    g.global._posX = 0, g.global._posY = 0;  // the pointer on no row
    const auto draw_menu_of = [&](int group, int icon, int menu) {
        // Opening the program makes its window the active one, and open_drop_down31 looks for the
        // numbered menu there.
        exec_J31(g, group, icon);
        g.J31menuv1 = menu;
        g.cv.clear(kBackdrop);
        // The result is used without a check, so the menu number has to exist in that program's
        // bar.
        paint_menu31(g, *open_drop_down31(g));
    };
    draw_menu_of(2, 3, 3);  // Terminal at 32, 34
    // The box starts at y 68 and is 165 high, so its bottom outline is at 68 + 164 = 232 and the
    // backdrop shows again at 233.
    EXPECT_EQ(test::colour_at(g.cv.screen(), 32 + 66, 34 + 34 + 164), kBlack);
    EXPECT_EQ(test::colour_at(g.cv.screen(), 32 + 66, 34 + 34 + 165), kBackdrop);
    draw_menu_of(1, 8, 5);  // Write at 3, 0: "Left" and "Single Space"
    EXPECT_TRUE(test::sprite_shows(g, "J31chkm1", 0, 3 + 165, 35 + 15 * 1 + 2));
    EXPECT_TRUE(test::sprite_shows(g, "J31chkm1", 0, 3 + 165, 35 + 15 * 5 + 2));
    // The same mark looked for one pixel to the left must not match, which ties the marks to
    // exactly 165 from the window's edge.
    EXPECT_FALSE(test::sprite_shows(g, "J31chkm1", 0, 3 + 164, 35 + 15 * 1 + 2));
}

}  // namespace
}  // namespace rd
