/*
 * Checks how a drop-down menu is laid out, drawn and pressed, using a small menu of its own, and
 * which menu counts as open. Rows go from kRows into the game through fill_menu_rows, J31menuv2
 * says which one is lit, and a press ends in run_command, which here only stores the command in
 * ran. Rows are numbered from 0 with the separator left out, so "Four" is row 3 although it is
 * entry 4 of kRows.
 */
#include "win31/windows/drop_down.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/hit_test.h"
#include "core/reset.h"
#include "look/scheme31.h"
#include "support/pixels.h"
#include "support/screen_checks.h"
#include "win31/shell/control_menu.h"

namespace rd {
namespace {

using test::colour_at;
using test::count_colour_in;

constexpr int kBackdrop = 255;
constexpr int kNavy = look31::kLook31.selection;
constexpr int kX = 100, kY = 100, kW = 90;

// Four rows, the second greyed, a separator above the fourth, which is marked.
// clang-format off
constexpr MenuRow kRows[] = {
    {.text = "One", .command = 1},
    {.text = "Two", .enabled = kGreyed},
    {.text = "Three", .command = 3, .greyed_when = [](const Game& g) { return g.J31WRR == 1; }},
    {.text = "-"},
    {.text = "Four", .command = 4, .marked_when = [](const Game&) { return true; }},
};
// clang-format on
int ran = 0;
constexpr MenuSet kMenu = {.style = &kMenuStyle31,
                           .places = {},
                           .fill_rows = [](Game& g, int, int) { fill_menu_rows(g, kRows); },
                           .run_command = [](Game&, int command) { ran = command; }};
// Five, since the separator counts here, while the rows that can be lit or pressed run from 0 to
// 3.
constexpr int kRowCount = static_cast<int>(std::size(kRows));

// ran is shared by the whole file, so SetUp zeroes it along with the game and the screen;
// otherwise a command from one test could pass for a press in the next.
struct Win31Menus : ::testing::Test {
    Game g{1};
    void SetUp() override {
        resetvar(g, 0);
        g.cv.resize_screen(480, 360);
        g.cv.clear(kBackdrop);
        ran = 0;
    }
    // The lit row is read from the game and not passed in; -1 lights none.
    void draw(int lit) {
        g.J31menuv2 = lit;
        draw_menu(g, kMenu, kRowCount, kX, kY, kW, 0, 0);
    }
    // One pixel of outline, then 15 a row: row 3 starts at 100 + 1 + 45 = 146.
    int row_top(int i) const { return kY + 1 + 15 * i; }
    int navy_in_menu() const { return count_colour_in(g.cv.screen(), kNavy, kX, kY, kX + kW, kY + 70); }
    // The pointer with its tip on row i's middle.
    void point_at_row(int i) {
        g.global._posX = kX + 30;
        // The tip lies kWindowDrop below the stored position, so the position is set that much
        // higher than the row's middle.
        g.global._posY = row_top(i) + 7 - kWindowDrop;
    }
};

TEST_F(Win31Menus, FourRowsWithASeparatorAboveTheFourthMakeABox61High) {
    g.J31menuv2 = -1;
    // lay_out_menu gets a style and a count but no rows, so they have to be in the game before it
    // is called.
    kMenu.fill_rows(g, 0, 0);
    // Four rows of 15 and a pixel of outline make 4 * 15 + 1 = 61; the separator adds no height.
    EXPECT_EQ(lay_out_menu(g, kMenuStyle31, kRowCount, kX, kY, kW).height, 61);
    draw(3);
    const Bitmap& s = g.cv.screen();
    EXPECT_EQ(colour_at(s, kX, kY + 60), look31::kBlack);  // the bottom outline
    EXPECT_EQ(colour_at(s, kX, kY + 61), kBackdrop);
    EXPECT_EQ(colour_at(s, kX + 40, kY + 45), look31::kBlack);  // the separator in the gap
    EXPECT_EQ(colour_at(s, kX + 40, kY + 46), kNavy);           // the fourth row's band just below
    EXPECT_EQ(colour_at(s, kX + 1, kY + 46), kNavy);
    EXPECT_NE(colour_at(s, kX + kW - 1, kY + 46), kNavy);       // the band leaves the box's edges
}

TEST_F(Win31Menus, AGreyedRowIsGreyUntilLitThenWhiteOnTheBand) {
    const auto greyed_in_row = [&](int i) {
        return count_colour_in(g.cv.screen(), look31::kGreyedText, kX, row_top(i), kX + kW, row_top(i) + 13);
    };
    // Counted inside the band's columns only, so that the box's own edge is not taken for white
    // text.
    const auto white_in_row = [&](int i) {
        return count_colour_in(g.cv.screen(), look31::kWhite, kX + 1, row_top(i), kX + kW - 2, row_top(i) + 13);
    };
    draw(-1);
    EXPECT_GT(greyed_in_row(1), 0);
    // Painted over the first drawing without clearing, so no grey may be left from it.
    draw(1);
    EXPECT_EQ(greyed_in_row(1), 0);
    EXPECT_GT(white_in_row(1), 0);
    EXPECT_GT(count_colour_in(g.cv.screen(), kNavy, kX, row_top(1), kX + kW, row_top(1) + 13), 0);
    // A row greyed by the state: grey while the state says so.
    g.J31WRR = 1;
    g.cv.clear(kBackdrop);
    draw(-1);
    EXPECT_GT(greyed_in_row(2), 0);
}

TEST_F(Win31Menus, ALitRowOutOfRangeLightsNoneAndTheMarkShowsOnItsRow) {
    // 4 is the first number past the last row, even though kRowCount is 5.
    for (int lit : {-1, 4, 99}) {
        g.cv.clear(kBackdrop);
        draw(lit);
        EXPECT_EQ(navy_in_menu(), 0) << lit;
    }
    EXPECT_TRUE(test::sprite_shows(g, "J31chkm1", 0, kX + 3, row_top(3) + 2));
}

TEST_F(Win31Menus, APressRunsTheRowUnderThePointerAGreyedOneNothing) {
    point_at_row(0);
    EXPECT_EQ(menu_row_under_pointer(g, kMenu, kRowCount, kX, kY, kW, 0, 0), 0);
    EXPECT_TRUE(press_menu_rows(g, kMenu, kRowCount, kX, kY, kW, 0, 0));
    EXPECT_EQ(ran, 1);
    point_at_row(3);
    EXPECT_TRUE(press_menu_rows(g, kMenu, kRowCount, kX, kY, kW, 0, 0));
    EXPECT_EQ(ran, 4);
    // Zeroed because ran still holds 4 from the row before, and the check below must see that
    // nothing ran.
    ran = 0;
    g.J31WRR = 1;
    point_at_row(2);
    // A greyed row still answers true: the press belongs to the menu though no command runs. Only
    // a press outside the box, as at x 95 below, answers false.
    EXPECT_TRUE(press_menu_rows(g, kMenu, kRowCount, kX, kY, kW, 0, 0));
    EXPECT_EQ(ran, 0);
    g.global._posX = kX - 5;
    EXPECT_FALSE(press_menu_rows(g, kMenu, kRowCount, kX, kY, kW, 0, 0));
}

TEST_F(Win31Menus, TheTitleBandAndTheMenusOwnShortcutPlaceAreDrawnAsGiven) {
    // Static, so that the lambda below can use the array without capturing it.
    static constexpr MenuRow kShortcutRow[] = {{.text = "Cut", .command = 1, .shortcut = "Ctrl+X"}};
    constexpr MenuSet kOneRow = {.style = &kMenuStyle31,
                                 .places = {},
                                 .fill_rows = [](Game& g, int, int) { fill_menu_rows(g, kShortcutRow); },
                                 .run_command = [](Game&, int) {}};
    const Rect band = Rect::sized(kX + 4, kY - 14, 30, 14);
    g.J31menuv2 = -1;
    draw_menu(g, kOneRow, 1, kX, kY, kW, 0, 0, {.title_band = band, .title = "Edit", .title_text = {.x = 2, .y = 1}, .shortcut_x = 50});
    const Bitmap& s = g.cv.screen();
    EXPECT_EQ(colour_at(s, band.x1, band.y1), kNavy);
    EXPECT_EQ(colour_at(s, band.x2 - 1, band.y2 - 1), kNavy);
    // x2 and y2 lie just past the band, so its last navy pixel is at x2 - 1.
    EXPECT_EQ(colour_at(s, band.x2, band.y1), kBackdrop);
    EXPECT_GT(count_colour_in(s, look31::kWhite, band.x1, band.y1, band.x2 - 1, band.y2 - 1), 0);
    // The shortcut from x 50 of the box, none of it left of there.
    EXPECT_GT(count_colour_in(s, look31::kBlack, kX + 50, row_top(0), kX + kW - 2, row_top(0) + 13), 0);
    EXPECT_EQ(count_colour_in(s, look31::kBlack, kX + 35, row_top(0), kX + 49, row_top(0) + 13), 0);
}

TEST_F(Win31Menus, NoMenuIsOpenForNumbersWithoutOne) {
    g.W31MZ[1] = 0;
    g.J31winac = 1;
    for (int n : {-1, 0, 1, 5, 99}) {
        g.J31menuv1 = n;
        EXPECT_FALSE(open_drop_down31(g).has_value()) << n;  // a group has no drop-downs
        EXPECT_FALSE(open_control_menu31(g).has_value()) << n;
    }
    g.J31menuv1 = kControlMenu31;
    EXPECT_TRUE(open_control_menu31(g).has_value());
    // With W31MZ at 1 the window is not on the screen, and its control menu is not open either,
    // although J31menuv1 still names it.
    g.W31MZ[1] = 1;
    EXPECT_FALSE(open_control_menu31(g).has_value());
    g.J31winac = -1;
    EXPECT_FALSE(open_control_menu31(g).has_value());
}

}  // namespace
}  // namespace rd
