// The components page: its check boxes, rows, Reset and the wizard's buttons
// answer the pointer; the rows show the groups' states.
#include "nt4/setup/components_page.h"

#include <gtest/gtest.h>

#include <vector>

#include "nt4/setup/components.h"
#include "nt4/setup/size_texts.h"
#include "support/harness.h"
#include "support/nt4_setup.h"

namespace rd::test {

namespace {

struct ComponentsPage : ::testing::Test {
    Harness h;
    Game& g = h.g;

    void SetUp() override {
        nt4_setup_at(h, 12);
        h.frames(2);
    }
    int check_y(int row) const { return 253 + 18 * row; }
};

TEST_F(ComponentsPage, TheFactoryRowsShowTheirStates) {
    const int want[] = {1, 2, 1, 0, 2, 0};
    for (int r = 0; r < kComponentRows; ++r) EXPECT_EQ(component_row_state(g, r), want[r]) << r;
}

// The selected row is a value other pages share: one they left beyond the
// page's rows draws the first row's description and ticks nothing.
TEST_F(ComponentsPage, ASelectionLeftByAnotherPageReadsNoRowBeyondThePage) {
    const auto states = [&] {
        std::vector<int> s;
        for (int r = 0; r < kComponentRows; ++r) s.push_back(component_row_state(g, r));
        return s;
    };
    const std::vector<int> before = states();
    for (int left : {kComponentRows, 7, 80, -1}) {
        g.multipurposes = left;
        h.frames(1);
        toggle_component_row(g, left);
        EXPECT_EQ(component_row_state(g, left), 0) << left;
    }
    EXPECT_EQ(states(), before);
}

TEST_F(ComponentsPage, ACheckBoxSelectsItsRowAndTogglesTheGroup) {
    h.press(168, check_y(1));  // Accessories, partly selected: all off
    EXPECT_EQ(g.multipurposes, 1);
    EXPECT_EQ(component_row_state(g, 1), 0);
    EXPECT_EQ(JNT4CHKMB(g, 0), "0.0");
    h.press(168, check_y(1));  // none: all on
    EXPECT_EQ(component_row_state(g, 1), 1);
    EXPECT_EQ(JNT4CHKMB(g, 0), "12.0");
    h.press(168, check_y(0));
    EXPECT_EQ(g.APPWNT[0], 0);
    h.press(300, check_y(3));  // the row, not its box: selected only
    EXPECT_EQ(g.multipurposes, 3);
    EXPECT_EQ(component_row_state(g, 3), 0);
    h.press(596, 391);  // Reset
    EXPECT_EQ(JNT4CHKMB(g, 0), "8.1");
    EXPECT_EQ(g.APPWNT[0], 1);
    EXPECT_EQ(g.multipurposes, 3);
}

TEST_F(ComponentsPage, BackAndNext) {
    g.multipurposes = 4;
    h.press(330, 445);
    EXPECT_EQ(g.global._fileloader, 11);
    EXPECT_EQ(g.multipurposes, 0);
    g.global._fileloader = 12;
    h.frame();
    h.press(400, 445);
    EXPECT_EQ(g.global._fileloader, 13);
}

// The details box: opened by a second press on a group row, it answers every
// press itself; its check boxes change the table, which the page then shows.
TEST_F(ComponentsPage, TheDetailsBoxChangesTheGroupAndCloses) {
    h.press(300, check_y(1));
    h.press(300, check_y(1));
    ASSERT_EQ(g.multipurposes2, 1);
    EXPECT_EQ(g.MULTIP[1].num(), 2);
    h.frame();
    EXPECT_EQ(g.JXPWactive, 1);
    h.press(400, 445);  // the page's Next under the box: nothing
    EXPECT_EQ(g.global._fileloader, 12);
    h.press(426, 382);  // down arrow: the lower rows
    EXPECT_EQ(g.MULTIP[1].num(), 3);
    h.press(187, 290);  // row 2 of the lower rows: Mouse Pointers (8), off in the factory
    EXPECT_EQ(g.APPWNT[8], 1);
    h.press(187, 308);  // the pixel row 3 begins on
    EXPECT_EQ(g.multipurposes, 3);
    EXPECT_EQ(g.APPWNT[9], 0);
    h.press(540, 475);  // OK
    EXPECT_EQ(g.multipurposes2, 0);
    EXPECT_EQ(g.multipurposes, 0);
    EXPECT_EQ(JNT4CHKMB(g, 0), "10.3");
}

}  // namespace
}  // namespace rd::test
