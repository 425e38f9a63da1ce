/*
 * Paints with J311WC on a screen filled with one backdrop colour, then reads pixels back to see
 * what was drawn. Number 0 paints Program Manager with its groups: a shown group as a window, a
 * hidden one as an icon near the bottom edge. A group's or program's own number paints that
 * window. The result depends on W31MZ, where 0 means shown, and on the rectangles, so both are set
 * before painting. Tests that paint several cases clear the screen each time, or pixels of the
 * last case would count.
 */
#include "win31/windows/window_painter.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/reset.h"
#include "support/pixels.h"
#include "support/screen_checks.h"
#include "win31/windows/window_operations.h"

namespace rd {
namespace {

using test::count_colour_in;
using test::sprite_shows;

constexpr int kBackdrop = 255;
constexpr int kNavy = 8388608;
// The group icons checked here share this picture, so only the x position tells which group one
// stands for.
constexpr int kGroupIcon = 8;

struct Win31Painter : ::testing::Test {
    Game g{1};
    void SetUp() override {
        resetvar(g, 0);
        g.cv.resize_screen(480, 360);
        g.cv.clear(kBackdrop);
        place(0, kProgramManagerRestored31);
        g.W31MZ[0] = 0;
    }
    void place(int w, const Rect& r) {
        g.W31PX[w] = r.x1, g.W31PY[w] = r.y1, g.W31SX[w] = r.w(), g.W31SY[w] = r.h();
    }
    void show_group(int w, const Rect& r) {
        place(w, r);
        g.W31MZ[w] = 0;
    }
    bool blank() const { return test::count_colour(g.cv.screen(), kBackdrop) == 480 * 360; }
    // Whether the group icon of a place along Program Manager's bottom shows.
    bool group_icon_at(int icon_x) { return sprite_shows(g, "J31icon1", kGroupIcon, 49 + icon_x, 34 + 256 - 70); }
};

TEST_F(Win31Painter, AHiddenProgramManagerHidesEveryGroupEvenAShownOne) {
    show_group(1, Rect::sized(59, 68, 300, 150));
    g.W31MZ[0] = 1;
    J311WC(g, 0);
    EXPECT_TRUE(blank());
}

TEST_F(Win31Painter, HiddenGroupsLieAtTheirOwnPlacesWhateverTheOthersDo) {
    // Placed high and right, since a group's icons are drawn wherever they fall.
    for (int w : {1, 2, 4, 5}) show_group(w, Rect::sized(200, 10, 60, 40));
    J311WC(g, 0);
    EXPECT_TRUE(group_icon_at(85));   // Games' place
    EXPECT_FALSE(group_icon_at(25));  // Accessories is shown: its place stays empty
    EXPECT_EQ(g.window, 5);
}

TEST_F(Win31Painter, GroupIconsFollowAMaximisedProgramManagersBottomEdge) {
    J31maximize(g, 0);
    J311WC(g, 0);
    EXPECT_TRUE(sprite_shows(g, "J31icon1", kGroupIcon, -5 + 265, -5 + 370 - 70));
}

// J31selicon counts icon places, not window numbers: 2 is Games, which is window 3. The table's
// second number is only compared with 0, so 1 just means that the band shows.
TEST_F(Win31Painter, OnlyTheSelectedGroupIconsCaptionStandsOnTheBand) {
    // clang-format off
    constexpr struct { int selicon; int band_pixels_of_games; } kCases[] = {
        {2, 1}, {1, 0}, {-1, 0}, {6, 0},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.selicon);
        g.cv.clear(kBackdrop);
        g.J31selicon = c.selicon;
        J311WC(g, 0);
        // Games' band at (89, SY - 35), 32 x 11 from Program Manager's origin.
        const int navy = count_colour_in(g.cv.screen(), kNavy, 49 + 89, 34 + 221, 49 + 89 + 31, 34 + 221 + 10);
        EXPECT_EQ(navy > 0, c.band_pixels_of_games > 0);
    }
}

TEST_F(Win31Painter, AGroupShowsItsIconsAndOnlyTheSelectedIconsBand) {
    show_group(1, Rect::sized(59, 68, 320, 160));
    for (int sel : {-1, 0, 3, 9}) {
        SCOPED_TRACE(sel);
        g.cv.clear(kBackdrop);
        g.J31seliconw[1] = sel;
        J311WC(g, 0);
        // Icons stand five to a row, 60 apart, with rows 68 apart. Icon 8 is column 2, row 1: x is
        // 59 + 25 + 120 = 204 and y is 68 + 19 + 68 = 155.
        for (int k = 1; k <= 8; ++k) {
            const int column = (k - 1) % 5, row = (k - 1) / 5;
            EXPECT_TRUE(sprite_shows(g, "J31icon1", k - 1, 59 + 25 + 60 * column, 68 + 19 + 68 * row)) << k;
        }
        // Print Manager's band (135, 53), 59 x 11.
        const int navy = count_colour_in(g.cv.screen(), kNavy, 59 + 135, 68 + 53, 59 + 135 + 58, 68 + 63);
        EXPECT_EQ(navy > 0, sel == 3);
    }
}

// Icon 11 opens the third row, and its band lies 189 to 199 below the window's top. At height 211
// the caption is drawn; one pixel less drops it but keeps the picture.
TEST_F(Win31Painter, AShortAccessoriesKeepsItsThirdRowsPicturesWithoutCaptions) {
    for (const auto& [height, captions] : {std::pair{210, false}, {211, true}}) {
        SCOPED_TRACE(height);
        g.cv.clear(kBackdrop);
        show_group(2, Rect::sized(10, 10, 320, height));
        g.J31seliconw[2] = 11;  // Character Map: its band shows only with its caption
        J311WC(g, 2);
        EXPECT_TRUE(sprite_shows(g, "J31icon1", 19, 10 + 25, 10 + 19 + 136));
        const int navy = count_colour_in(g.cv.screen(), kNavy, 10 + 14, 10 + 189, 10 + 14 + 59, 10 + 199);
        EXPECT_EQ(navy > 0, captions);
    }
}

// Stacking follows the window number, not J31winac. The windows are 5 pixels apart, so Main
// painted last would cover the Accessories icon looked for here.
TEST_F(Win31Painter, AHigherGroupCoversALowerOneWhicheverIsActive) {
    show_group(1, Rect::sized(59, 68, 320, 160));
    show_group(2, Rect::sized(64, 68, 320, 160));
    g.J31winac = 1;
    J311WC(g, 0);
    EXPECT_TRUE(sprite_shows(g, "J31icon1", 7, 64 + 25, 68 + 19));  // Accessories' Write over Main
}

// Hiding Program Manager does not hide a program, so 7 still paints. Number 12 is a program that
// was not opened; -1, 6 and 21 have no window.
TEST_F(Win31Painter, ProgramWindowsDrawTheirFrameOnlyWhileShownAndOtherNumbersNothing) {
    exec_J31(g, 2, 8);
    g.W31MZ[0] = 1;
    for (int w : {-1, 6, 21, 12}) J311WC(g, w);
    EXPECT_TRUE(blank());
    J311WC(g, 7);
    EXPECT_TRUE(sprite_shows(g, "J31button1", 1, 136 + 178 - 14, 75 + 1));
    EXPECT_EQ(g.window, 7);
}

}  // namespace
}  // namespace rd
