// The XP explorer toolbar: Search and Folders presses wait for the toolbar
// painter, which turns the pane at once; the looks under the pointer and
// pressed; and the narrow window that records no press.
#include "xp/shell/toolbar.h"

#include "xp/shell/command_bank.h"
#include "xp/shell/descriptor.h"
#include "xp/shell/desktop_xp.h"
#include "xp/shell/left_pane.h"

namespace rd::test {
namespace {

using ToolbarXp = DesktopXp;

constexpr int kMyComputer = 0;
// The boxes of Search and Folders overlap: x 193, halfway between 163 and 223, lies on both, which
// the table below uses to pin which one wins.
constexpr int kSearchX = 163, kFoldersX = 223, kViewsX = 273, kRowY = 55;

// With the window moved to (0, 0), offsets inside it equal screen coordinates, so the tests can
// use plain numbers. The frame runs after the move so that the window is painted there before any
// click.
void open_at_origin(Harness& h, int width) {
    JXPMCBANK(h.g, 10);
    h.g.W31PX[kMyComputer] = 0, h.g.W31PY[kMyComputer] = 0, h.g.W31SX[kMyComputer] = width;
    h.frame();
}

TEST_F(ToolbarXp, SearchAndFoldersTurnThePaneInTheFrameOfThePress) {
    struct Case {
        const char* what;
        int pane;    // before
        int x;
        int after;
    };
    const Case cases[] = {
        {"Search opens the Search Companion", kTaskPaneXp, kSearchX, kSearchPaneXp},
        {"Search again returns to the task pane", kSearchPaneXp, kSearchX, kTaskPaneXp},
        {"Folders from the Search Companion goes straight to the tree", kSearchPaneXp, kFoldersX, kFolderPaneXp},
        {"Search from the tree goes straight to the Search Companion", kFolderPaneXp, kSearchX, kSearchPaneXp},
        {"Folders again returns to the task pane", kFolderPaneXp, kFoldersX, kTaskPaneXp},
        {"on both boxes only Search acts", kTaskPaneXp, 193, kSearchPaneXp},
        {"Views does nothing", kTaskPaneXp, kViewsX, kTaskPaneXp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets its own desktop, so a pane turned by one row cannot become the start of
        // the next.
        Harness fresh;
        ASSERT_TRUE(reach_xp_desktop(fresh));
        // Set before the window opens, so its first frame already paints the starting pane.
        fresh.g.MULTIPSRCH[kMyComputer].set(c.pane);
        open_at_origin(fresh, 450);
        fresh.click(c.x, kRowY);
        EXPECT_TRUE(fresh.g.MULTIPSRCH[kMyComputer].equals(c.after));
        // Holds for Views too: no press is left over to act in a later frame.
        EXPECT_EQ(fresh.g.JXPClicknavb, 0);
    }
}

TEST_F(ToolbarXp, TheNewPaneShowsInTheSameFrameAndTheButtonLooksPressedTheNext) {
    open_at_origin(h, 450);
    h.click(kSearchX, kRowY);
    EXPECT_TRUE(shows("JXPsearchbth1", 0, 15, 219));
    EXPECT_TRUE(shows("JXPwindow_buttontool1", 3, 137, 45));
    // Takes the pointer off the button; otherwise the look under the pointer could pass for the
    // pressed one.
    h.move(20, 200);
    h.frame();
    EXPECT_EQ(colour(135, 60), colour(180, 60));  // the pressed look spans the button
    EXPECT_NE(colour(135, 60), colour(100, 60));
}

TEST_F(ToolbarXp, ANarrowWindowShowsTheLooksButRecordsNoPress) {
    open_at_origin(h, 300);
    h.click(kSearchX, kRowY);
    // The pane is not set beforehand, so this relies on the task pane being the starting one.
    EXPECT_TRUE(g.MULTIPSRCH[kMyComputer].equals(kTaskPaneXp));
    EXPECT_NE(colour(135, 60), colour(100, 60));  // the look under the pointer
}

TEST_F(ToolbarXp, TheAddressBarShowsTheTreesIcon) {
    g.MULTIPSRCH[kMyComputer].set(kFolderPaneXp);
    open_at_origin(h, 450);
    EXPECT_TRUE(shows("JXPwindow_baricon1", kFolderTreeIconXp, 45, 72));
    EXPECT_TRUE(shows("JXPwindow_plusicon1", 0, 9, 123));
}

TEST_F(ToolbarXp, AWindowThatIsNoExplorerHasNoToolbar) {
    JXPPROGOPENER(g, 12);
    g.W31PX[12] = 0, g.W31PY[12] = 0;
    h.frame();
    // Row 45 is where the Search button's look is drawn in an explorer at the same origin.
    EXPECT_FALSE(shows("JXPwindow_buttontool1", 0, 11, 45));
}

}  // namespace
}  // namespace rd::test
