/*
 * Checks the hardware names looked up by index and list number, and the keyboard layout list as
 * JNT4kdist draws it. The draw leaves its results in the game: the names in J2TXT and the chosen
 * one in J2selected.
 */
#include "family/classic/text_setup/hardware_lists.h"

#include <gtest/gtest.h>

#include "core/game.h"

namespace rd {
namespace {

TEST(HardwareLists, NamesByIndex) {
    EXPECT_EQ(JNT4hardware(58, 3), "US");
    EXPECT_EQ(JNT4hardware(9, 0), "Standard PC");
    EXPECT_EQ(JNT4hardware(1, 1), "Auto Detect");
    EXPECT_EQ(JNT4hardware(1, 3), "Albanian");
    EXPECT_EQ(JNT4hardware(62, 3), "US-International");
    EXPECT_EQ(JNT4hardware(7, 2), "No Mouse or Other Pointing Device");
    // Index 0, an index past the end of a list and an unknown list number each give an empty name.
    EXPECT_EQ(JNT4hardware(0, 3), "");
    EXPECT_EQ(JNT4hardware(12, 0), "");
    EXPECT_EQ(JNT4hardware(0, 4), "");
}

struct Shown {
    int selected;
    int first;
    std::string_view chosen;  // J2selected after the draw
};

TEST(HardwareLists, TheLayoutListFollowsTheChosenRow) {
    // clang-format off
    const Shown cases[] = {
        {.selected = 1,  .first = 1,  .chosen = "Albanian"},
        {.selected = 17, .first = 1,  .chosen = "Finnish"},
        {.selected = 18, .first = 1,  .chosen = "French"},
        {.selected = 19, .first = 2,  .chosen = "German"},
        {.selected = 62, .first = 45, .chosen = "US-International"},
        {.selected = 0,  .first = 1,  .chosen = "earlier"},
    };
    // clang-format on
    for (const Shown& c : cases) {
        Game g(1);
        g.J2selected = "earlier";
        JNT4kdist(g, 0, 60, 100, c.selected);
        // The list scrolls only when the chosen row would fall below its 18 rows: 18 still starts
        // at 1, 19 starts at 2, and 62 starts at 62 - 17 = 45. Row 0 chooses nothing, so
        // J2selected keeps "earlier".
        EXPECT_EQ(first_layout_shown(c.selected), c.first) << c.selected;
        EXPECT_EQ(g.J2selected, c.chosen) << c.selected;
        EXPECT_EQ(g.J2TXT[58], "US");
    }
    Game g(1);
    JNT4kdist(g, 1, 60, 100, 5);
    EXPECT_EQ(g.J2TXT[1], "");
}

}  // namespace
}  // namespace rd
