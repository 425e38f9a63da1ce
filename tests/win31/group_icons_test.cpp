/*
 * Checks the constant tables behind the program groups and the arithmetic that places their icons.
 * Groups, openings, places along the bottom and windows refer to one another by plain numbers, so
 * a wrong entry would compile and only show up here. No game is needed, as the tables and
 * functions are read directly.
 */
#include "win31/windows/group_icons.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "win31/windows/window_table.h"

namespace rd {
namespace {

// A caption of two lines needs the taller band, or its second line shows
// outside the selection.
TEST(Win31GroupIcons, EveryBandIsTallEnoughForItsCaptionsLines) {
    for (const auto& group : kGroups31) {
        for (const auto& icon : group.icons) {
            const bool two_lines = icon.caption.find('#') != std::string_view::npos;
            EXPECT_EQ(icon.band_h, two_lines ? 24 : 11) << icon.caption;
        }
    }
}

// Icon numbers start at 1, so the last valid one equals the size of the group's icon list.
TEST(Win31GroupIcons, EveryOpeningNamesAnIconItsGroupHoldsAndAProgramWindow) {
    for (const auto& o : kOpenings31) {
        SCOPED_TRACE(testing::Message() << o.group << ", " << o.icon);
        const Group31* group = group31(o.group);
        // Stops the test here, as the lines below read through the pointer.
        ASSERT_NE(group, nullptr);
        EXPECT_GE(o.icon, 1);
        EXPECT_LE(o.icon, static_cast<int>(group->icons.size()));
        EXPECT_GE(o.window, kFirstProgram31);
        EXPECT_LE(o.window, kLastProgram31);
    }
}

TEST(Win31GroupIcons, EachGroupHasOnePlaceAlongProgramManagersBottom) {
    for (int g = kFirstGroup31; g <= kLastGroup31; ++g)
        EXPECT_EQ(std::ranges::count(kGroupPlaces31, g, &GroupPlace31::group), 1) << g;
}

TEST(Win31GroupIcons, TheGridPutsFiveIconsToARow) {
    // clang-format off
    constexpr struct { int k, x, y, caption_y; } kCells[] = {
        {1, 25, 19, 52}, {5, 265, 19, 52}, {6, 25, 87, 120}, {11, 25, 155, 188}, {13, 145, 155, 188},
    };
    // clang-format on
    for (const auto& c : kCells) {
        // Columns are 60 apart and rows 68: icon 13 is third in the third row, at 25 + 2 * 60 =
        // 145 and 19 + 2 * 68 = 155.
        EXPECT_EQ(icon_picture_x(c.k), c.x) << c.k;
        EXPECT_EQ(icon_picture_y(c.k), c.y) << c.k;
        EXPECT_EQ(icon_caption_y(c.k), c.caption_y) << c.k;
        EXPECT_EQ(icon_band_y(c.k), c.caption_y + 1) << c.k;
    }
}

TEST(Win31GroupIcons, NumbersOutsideTheGroupsAndWindowsHaveNoRow) {
    for (int g : {-1, 0, 6, 15}) EXPECT_EQ(group31(g), nullptr) << g;
    // 6 is a gap between valid window numbers, while 21 is just past the last one.
    for (int w : {-1, 6, 21, 80}) EXPECT_EQ(window31(w), nullptr) << w;
    EXPECT_NE(window31(0), nullptr);
    EXPECT_NE(window31(20), nullptr);
}

}  // namespace
}  // namespace rd
