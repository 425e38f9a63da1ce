/*
 * Checks the drop-down menus of six programs as a table and as commands. A window's number leads
 * to its menus, a menu to its rows, and a row to a command that run_program_row31 carries out on
 * the Game. Text, shortcuts and lines come from the table alone, while greying and check marks are
 * worked out from the Game, so resetvar has to run before they are asked for. Menus are numbered
 * from 1 but rows from 0.
 */
#include "win31/programs/program_menus.h"

#include <gtest/gtest.h>

#include <string_view>

#include "core/game.h"
#include "core/reset.h"
#include "win31/programs/programs.h"

namespace rd {
namespace {

// The six programs' menus: each box is its rows' height (15 a row and the
// outline) but Terminal's Settings, a pixel short.
TEST(Win31ProgramMenus, EveryBoxHoldsItsRowsAndTerminalsSettingsIsAPixelShort) {
    // clang-format off
    constexpr struct { int window; int menus; } kPrograms[] = {{7, 3}, {8, 1}, {12, 4}, {13, 2}, {18, 7}, {19, 6}};
    // clang-format on
    for (const auto& p : kPrograms) {
        // Asserted, not expected, because the following lines read through this pointer.
        ASSERT_NE(program_menus31(p.window), nullptr) << p.window;
        EXPECT_EQ(static_cast<int>(program_menus31(p.window)->menus.size()), p.menus) << p.window;
        // Menu numbers run from 1 to the count, so 0 and one past the last both give null.
        EXPECT_EQ(program_menu31(p.window, 0), nullptr);
        EXPECT_EQ(program_menu31(p.window, p.menus + 1), nullptr);
        for (int m = 1; m <= p.menus; ++m) {
            const Menu31& menu = *program_menu31(p.window, m);
            // A menu of 4 rows needs 15 * 4 + 1 = 61 pixels. Terminal's third menu is the
            // exception: its 165 stands where 11 rows would give 166.
            const int expected = p.window == 19 && m == 3 ? 165 : 15 * menu_row_count31(menu) + 1;
            EXPECT_EQ(menu.box_h, expected) << p.window << " " << menu.label;
            // Rows count from 0, so the row count is itself the first number without a row.
            EXPECT_EQ(menu_row31(menu, menu_row_count31(menu)), nullptr);
        }
    }
    EXPECT_EQ(program_menus31(9), nullptr);  // Media Player has no drop-downs
}

// The greyed and checked columns hold for the state resetvar leaves, not for any state. A line
// above a row takes no number of its own: in the Clock's menu, Seconds is row 4 with a line over
// it, and the rows before it are still 0 to 3.
TEST(Win31ProgramMenus, RowsCarryTheirTextsShortcutsLinesGreyAndMarks) {
    Game g{1};
    resetvar(g, 0);
    // clang-format off
    constexpr struct { int window, menu, row; std::string_view text, shortcut; bool line_above, greyed, checked; } kRows[] = {
        {18, 1, 7,  "Exit",             "",               true,  false, false},
        {18, 1, 4,  "Print",            "",               false, true,  false},
        {18, 2, 1,  "Cut",              "Ctrl+X",         true,  true,  false},
        {18, 2, 6,  "Links...",         "",               true,  false, false},
        {18, 3, 3,  "Go To Page...",    "F4",             false, false, false},
        {18, 5, 1,  "Left",             "",               true,  false, true},
        {18, 5, 5,  "Single Space",     "",               true,  false, true},
        {18, 5, 6,  "1 1/2 Space",      "",               false, false, false},
        {12, 2, 4,  "Delete",           "Del",            false, true,  false},
        {12, 2, 7,  "Word Wrap",        "",               true,  false, false},
        {12, 3, 1,  "Find Next F3",     "",               false, false, false},
        {19, 2, 2,  "Send",             "Ctrl+Shift+Ins", false, true,  false},
        {19, 3, 8,  "Printer Echo",     "",               true,  false, false},
        {19, 5, 3,  "Send Binary File...", "",            true,  true,  false},
        {13, 1, 1,  "Beginner",         "",               true,  false, true},
        {13, 1, 8,  "Exit",             "",               true,  false, false},
        {13, 2, 0,  "Contents",         "F1",             false, false, false},
        {7,  1, 1,  "Paste",            "Ctrl+V",         false, true,  false},  // the clipboard is empty
        {7,  2, 1,  "Standard",         "",               false, false, true},
        {7,  3, 3,  "About Calculator...", "",            true,  false, false},
        {8,  1, 1,  "Digital",          "",               false, false, true},   // the reset's digital face
        {8,  1, 0,  "Analog",           "",               false, false, false},
        {8,  1, 4,  "Seconds",          "",               true,  false, true},
        {8,  1, 6,  "About Clock",      "",               true,  false, false},
    };
    // clang-format on
    for (const auto& r : kRows) {
        SCOPED_TRACE(r.text);
        const Menu31& menu = *program_menu31(r.window, r.menu);
        const MenuRow* row = menu_row31(menu, r.row);
        // The text and shortcut are read through row, so a wrong row number has to stop here.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(std::string_view(row->text), r.text);
        EXPECT_EQ(std::string_view(row->shortcut), r.shortcut);
        // The line is asked for by menu and row alone; the two answers after it also need the
        // Game, since they change with its state.
        EXPECT_EQ(separator_above31(menu, r.row), r.line_above);
        EXPECT_EQ(menu_row_greyed31(g, r.window, r.menu, r.row), r.greyed);
        EXPECT_EQ(menu_row_checked31(g, r.window, r.menu, r.row), r.checked);
    }
}

TEST(Win31ProgramMenus, MenusReachPastTheirWindowsAndShortcutsStandInsideTheirBoxes) {
    // The box's right edge is its left edge plus its width, and it has to lie beyond x = 178, so
    // the drop-down may not be clipped to the window.
    EXPECT_GT(program_menu31(7, 3)->box_x + program_menu31(7, 3)->box_w, 178);  // Calculator's Help
    EXPECT_EQ(program_menu31(13, 2)->box_x, program_menu31(13, 2)->title_x + 2);  // Minesweeper's Help
    for (int w : {7, 8, 12, 13, 18, 19})
        for (const Menu31& m : program_menus31(w)->menus)
            if (m.shortcut_x != 0) {
                // A shortcut_x of 0 means the menu has no shortcut column and is skipped.
                // Otherwise the column must start left of the box's right edge; its width is not
                // measured here.
                EXPECT_LT(m.shortcut_x, m.box_x + m.box_w) << w << " " << m.label;
            }
}

// Sets the fields by hand, without running any row, so that it tests only how state is turned into
// greying and marks.
TEST(Win31ProgramMenus, TheStateGreysPasteAndChecksTheClocksSettings) {
    Game g{1};
    resetvar(g, 0);
    g.calcclpbrd = "5";
    // Paste was greyed with the clipboard empty; any text in calcclpbrd, here one digit, is enough
    // to free it.
    EXPECT_FALSE(menu_row_greyed31(g, 7, 1, 1));
    // J31clockm chooses between rows 0 and 1, so 1 marks Analog and unmarks Digital. J31clockss
    // and J31clocksd are separate switches, behind rows 4 and 5.
    g.J31clockm = 1, g.J31clockss = 0, g.J31clocksd = 0;
    // clang-format off
    constexpr struct { int row; bool checked; } kClock[] = {{0, true}, {1, false}, {4, false}, {5, false}};
    // clang-format on
    for (const auto& c : kClock) EXPECT_EQ(menu_row_checked31(g, 8, 1, c.row), c.checked) << c.row;
}

TEST(Win31ProgramRows, TheClocksSettingsRowsSetItsFaceAndToggleSecondsAndDate) {
    Game g{1};
    resetvar(g, 0);
    // Takes the command from the table by row number, so a row moved in the menu without its
    // command fails here. The row is not checked for null: only 0 to 6, the rows this menu has,
    // may be passed.
    const auto command = [](int row) { return menu_row31(*program_menu31(8, 1), row)->command; };
    run_program_row31(g, command(0));
    EXPECT_EQ(g.J31clockm, 1);
    run_program_row31(g, command(1));
    EXPECT_EQ(g.J31clockm, 0);
    // Both switches are on after the reset, so one run of each row turns them off.
    run_program_row31(g, command(4));
    run_program_row31(g, command(5));
    EXPECT_EQ(g.J31clockss, 0);
    EXPECT_EQ(g.J31clocksd, 0);
    // A second run turns the date on again, which tells a toggle from a row that only clears the
    // field.
    run_program_row31(g, command(5));
    EXPECT_EQ(g.J31clocksd, 1);
    // By now the face is digital, the seconds are off and the date is on. These rows have to leave
    // that mixed state alone, so a row that wrote either value to all three fields would be
    // caught.
    for (int row : {2, 3, 6}) {
        run_program_row31(g, command(row));  // Set Font..., No Title, About Clock
        EXPECT_EQ(g.J31clockm, 0);
        EXPECT_EQ(g.J31clockss, 0);
        EXPECT_EQ(g.J31clocksd, 1);
    }
}

// Follows W31MZ, which is 0 while a window is shown and 1 when it is not.
TEST(Win31ProgramRows, ExitClosesItsWindowAndEveryOtherFileRowOnlyClosesTheMenu) {
    // clang-format off
    constexpr struct { int window, menu, exit_row; } kExits[] = {{18, 1, 7}, {12, 1, 7}, {19, 1, 5}, {13, 1, 8}};
    // clang-format on
    for (const auto& e : kExits) {
        SCOPED_TRACE(e.window);
        Game g{1};
        resetvar(g, 0);
        // The window is shown and made active by hand, so no opening code takes part. Each program
        // gets a new Game, because Exit changes both fields.
        g.W31MZ[e.window] = 0;
        g.J31winac = e.window;
        const Menu31& menu = *program_menu31(e.window, e.menu);
        // Runs the rows above Exit one after another on the same Game. For Write that is rows 0 to
        // 6, and none of them may hide the window.
        for (int row = 0; row < e.exit_row; ++row) run_program_row31(g, menu_row31(menu, row)->command);
        EXPECT_EQ(g.W31MZ[e.window], 0);
        run_program_row31(g, menu_row31(menu, e.exit_row)->command);
        EXPECT_EQ(g.W31MZ[e.window], 1);
        // A closed window may not stay the active one. Which window follows it is left open here.
        EXPECT_NE(g.J31winac, e.window);
    }
}

}  // namespace
}  // namespace rd
