// The Vista navigation pane: its rows and their boundaries, the link pointer
// over the active window's rows only, and a recorded press carried out by
// the active window's pane.
#include "vista/shell/navigation_pane.h"

#include "vista/shell/vista_desktop.h"

namespace rd::test {
namespace {

// Draws the navigation pane with the pointer at a chosen point, since it is the drawing that
// lights a row, sets the link pointer and carries out a press. A press is only a flag,
// JXPClicknavb2, and the row comes from where the pointer is when the pane is drawn. The active
// window's pane uses the flag up, while another window's pane leaves it set.
struct VistaNavigationPane : VistaDesktop {
    void draw_pane(int w, int x, int y) {
        point_in(w, x, y);
        g.window = w;
        paint_navigation_pane_graphics(g);
        paint_navigation_pane_labels(g);
    }
};
using List = std::vector<int>;

constexpr int kComputer = 0, kDocuments = 11;

// Both borders of a band are excluded: row 1 answers from 94 to 106, 107 belongs to no row, and
// 108 is already row 2. Across, 4 and 103 miss while 102 still hits.
TEST_F(VistaNavigationPane, RowsAnswerStrictlyInsideTheirBands) {
    open(1);
    struct Case {
        int x, y;
        int row;
    };
    // clang-format off
    const Case cases[] = {
        {50, 100, 1}, {50, 93, 0}, {50, 94, 1}, {50, 107, 0}, {50, 108, 2}, {50, 140, 4},
        {50, 160, 0}, {50, 175, 5}, {50, 260, 11}, {50, 266, 0}, {4, 100, 0}, {103, 100, 0}, {102, 100, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        point_in(kComputer, c.x, c.y);
        EXPECT_EQ(pane_row_under_pointer(g, kComputer), c.row) << c.x << "," << c.y;
    }
}

TEST_F(VistaNavigationPane, TheLinkPointerShowsOverTheActiveWindowsRowsOnly) {
    open(1);
    open(9);  // Documents, active, at the same place
    g.global._busy = 0;
    draw_pane(kComputer, 50, 100);
    EXPECT_EQ(g.global._busy, 0) << "an inactive window";
    EXPECT_EQ(g.clkopt2, 1) << "which still lights its row";
    // The miss at 160 follows two rows that left the value at 3, so its 0 shows that the pane also
    // takes the link pointer back.
    for (const auto& [y, busy] : {std::pair{140, 3}, std::pair{175, 3}, std::pair{160, 0}, std::pair{100, 3}}) {
        draw_pane(kDocuments, 50, y);
        EXPECT_EQ(g.global._busy, busy) << y;
    }
}

TEST_F(VistaNavigationPane, ARecordedPressOpensTheRowsFolder) {
    struct Case {
        int y;
        int active;
    };
    // Rows are 14 pixels apart within a group, so row 5 at 175 puts row 11 at 175 + 6 * 14 = 259.
    for (const Case& c : {Case{100, 11}, Case{114, 12}, Case{128, 14}, Case{189, 58}, Case{203, 23}, Case{217, 0},
                          Case{231, 57}, Case{245, 36}, Case{259, 56}}) {
        SetUp();
        open(1);
        g.JXPClicknavb2 = 1;
        draw_pane(kComputer, 50, c.y);
        EXPECT_EQ(g.JXPWactive, c.active) << c.y;
        EXPECT_EQ(g.JXPClicknavb2, 0);
    }
}

TEST_F(VistaNavigationPane, PressesOnMoreDesktopAndTheHeadingDoNothing) {
    open(1);
    for (int y : {142, 175, 160, 300}) {
        g.JXPClicknavb2 = 1;
        draw_pane(kComputer, 50, y);
        EXPECT_EQ(listed(), (List{kComputer})) << y;
        // A press that opens nothing is used up too; left set, it would act in a later draw.
        EXPECT_EQ(g.JXPClicknavb2, 0) << y;
    }
}

TEST_F(VistaNavigationPane, AWindowsOwnRowOnlyActivatesIt) {
    open(9);
    g.JXPClicknavb2 = 1;
    draw_pane(kDocuments, 50, 100);
    EXPECT_EQ(listed(), (List{kDocuments}));
    EXPECT_EQ(g.JXPWactive, kDocuments);
}

TEST_F(VistaNavigationPane, ARecordedPressWaitsForTheActiveWindowsPane) {
    open(1);
    open(9);
    g.JXPClicknavb2 = 1;
    // Both windows lie at the same place, so without this rule the pane of the inactive one would
    // take the press first.
    draw_pane(kComputer, 50, 231);
    EXPECT_EQ(g.JXPClicknavb2, 1);
    draw_pane(kDocuments, 50, 231);
    EXPECT_EQ(g.JXPWactive, 57);
}

}  // namespace
}  // namespace rd::test
