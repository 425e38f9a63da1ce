// The XP explorer's left pane on a booted desktop: the task pane's tables
// and link texts, its links and headers pressed through the frame, and the
// Search Companion's and folder tree's "X".
#include "xp/shell/left_pane.h"

#include "xp/shell/command_bank.h"
#include "xp/shell/desktop_xp.h"
#include "xp/shell/task_pane_tables.h"
#include "xp/shell/toolbar.h"

namespace rd::test {
namespace {

using LeftPaneXp = DesktopXp;

constexpr int kMyComputer = 0, kLocalDisk = 16;

TEST_F(LeftPaneXp, LongLinkTextsAreCutAndUnderlinedShort) {
    struct Case {
        std::string_view text, shown;
        size_t underline;
    };
    // With a limit of 25, a text of up to 25 characters stays whole and its underline is one
    // shorter than the text, but not below 0. A longer one keeps its first 24 characters, gains
    // three dots and gets a fixed underline of 22.
    const Case cases[] = {
        {"Publish this folder to the Web", "Publish this folder to t...", 22},
        {"My Computer", "My Computer", 10},
        {"Set up a home or small o", "Set up a home or small o", 23},       // 24
        {"Set up a home or small of", "Set up a home or small of", 24},     // 25: whole
        {"Set up a home or small off", "Set up a home or small o...", 22},  // 26: cut
        {"X", "X", 0},
        {"", "", 0},
    };
    // The cases of 24, 25 and 26 characters are built around this limit, so the test sets it
    // itself.
    g.limitxtnv = 25;
    for (const Case& c : cases) {
        JXPDRWNVIT(g, c.text);
        EXPECT_EQ(g.NVTXTNAME, c.shown) << c.text;
        EXPECT_EQ(g.undrl, std::string(c.underline, '_')) << c.text;
    }
}

TEST_F(LeftPaneXp, EachWindowFillsItsOwnSections) {
    struct Case {
        int w;
        std::string tasks, places, details;
        int slot;           // one link to look at
        std::string text;
        int command;
    };
    // A link's text and its command share one slot number in NVTXT and NVGTO; command 0 marks a
    // link that runs nothing.
    const Case cases[] = {
        {0, "System Tasks", "Other Places", "Details", 0, "View system information", 88},
        {5, "", "Other Places", "Details", 3, "Desktop", 31},
        {6, "Control Panel", "See Also", "", 1, "", 0},
        {30, "Network Tasks", "Other Places", "Details", 12, "Show icons for networked UPnP devices", 0},
        {4, "File & Folder Tasks", "Other Places", "Details", 8, "My Pictures", 0},
        {16, "System Tasks", "Other Places", "Details", 0, "Show contents of drive", 52},
    };
    // The cases share one g, so every call has to replace or clear what the window before it left
    // in the tables.
    for (const Case& c : cases) {
        // Planted where window 30 has a link of its own: its case fails if slot 12 is not written
        // again.
        g.NVTXT[12] = "left from before";
        // JXPWNV is given no window number, so g.window has to name the window before the call.
        g.window = c.w;
        JXPWNV(g);
        EXPECT_EQ(g.NVM[0], c.tasks) << c.w;
        EXPECT_EQ(g.NVM[1], c.places) << c.w;
        EXPECT_EQ(g.NVM[2], c.details) << c.w;
        EXPECT_EQ(g.NVTXT[c.slot], c.text) << c.w;
        EXPECT_EQ(g.NVGTO[c.slot], c.command) << c.w;
    }
    // Local Disk's first link follows the window's state: it offers to show the contents until
    // MULTIP is 1, then to hide them. The new text appears only once the tables are filled again.
    g.MULTIP[kLocalDisk].set(1.0);
    g.window = kLocalDisk;
    JXPWNV(g);
    EXPECT_EQ(g.NVTXT[0], "Hide contents of drive");
}

TEST_F(LeftPaneXp, APaneTallerThanItsWindowIsCutAtTheWindowsBottom) {
    // Taken before the window opens, this is the bare desktop at a point 30 px below the window's
    // coming bottom edge of 300. A pane drawn past that edge would change it.
    const int desktop = colour(60, 330);
    JXPMCBANK(g, 22);  // My Network Places: six tasks push its Details below 300
    g.W31PX[30] = 0, g.W31PY[30] = 0, g.W31SX[30] = 450, g.W31SY[30] = 300;
    h.frame();
    EXPECT_EQ(colour(60, 330), desktop);
}

// My Computer at (0, 0), 450 wide: its pane's links and headers as drawn.
struct PaneFixture : DesktopXp {
    // The base's SetUp boots the desktop and must come first. With My Computer's corner at 0, 0,
    // window and screen coordinates are the same, so the tests press screen points directly.
    void SetUp() override {
        DesktopXp::SetUp();
        JXPMCBANK(g, 10);
        g.W31PX[kMyComputer] = 0, g.W31PY[kMyComputer] = 0;
        h.frame();
    }
};
using TaskPaneXp = PaneFixture;

// Section 1 holds three links, so section 2's header stands 48 px above 223.
constexpr int kPlacesHeader = 223 - 48;
// The first link stands 25 px below its header, here 175 + 25 = 200, and the next ones follow at
// steps of kLinkStepXp.
constexpr int kPlacesLink = kPlacesHeader + 25;

TEST_F(TaskPaneXp, ALinkRunsItsCommand) {
    struct Case {
        const char* what;
        int y;      // the link's row: its icon's top
        int opens;
    };
    // The link one step below the first is passed over here: it has no command and is tested on
    // its own below.
    const Case cases[] = {
        {"View system information", kFirstLinkRowXp, 10},
        {"Change a setting", kFirstLinkRowXp + 2 * kLinkStepXp, 6},
        {"My Network Places", kPlacesLink, 30},
        {"My Documents", kPlacesLink + kLinkStepXp, 1},
        {"Shared Documents", kPlacesLink + 2 * kLinkStepXp, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every link brings another window to the front, so each case starts again with My
        // Computer alone.
        Harness fresh;
        ASSERT_TRUE(reach_xp_desktop(fresh));
        JXPMCBANK(fresh.g, 10);
        fresh.g.W31PX[kMyComputer] = 0, fresh.g.W31PY[kMyComputer] = 0;
        fresh.frame();
        fresh.click(60, c.y + 7);  // the link's middle
        EXPECT_EQ(fresh.g.JXPWactive, c.opens);
        // Back at 0, the press is used up and cannot act again in a later frame.
        EXPECT_EQ(fresh.g.JXPClicknavb, 0);
    }
}

TEST_F(TaskPaneXp, ALinkWithoutACommandDoesNothing) {
    h.click(60, kFirstLinkRowXp + kLinkStepXp + 7);  // "Add or remove programs"
    EXPECT_EQ(g.JXPWactive, kMyComputer);
    // My Computer is still the one listed window, so nothing was opened behind it either.
    EXPECT_EQ(g.JXProgactmax, 1);
    EXPECT_EQ(g.JXPClicknavb, 0);
}

// navigatorxp1 holds 1 for a window whose first section is collapsed, and the header's button
// shows the same value as its frame. Collapsing lifts section 2's header from 175 to 116, and the
// links must be tested at the new height as well as drawn there.
TEST_F(TaskPaneXp, AHeaderCollapsesItsSectionAndTheOnesBelowMoveUp) {
    h.click(60, kFirstHeaderYXp + 10);
    EXPECT_EQ(g.navigatorxp1[kMyComputer], 1);
    EXPECT_TRUE(shows("JXPwindow_navybutton1", 1, 126, kFirstHeaderYXp));
    // Section 2 now starts 107 px above 223, and its links follow.
    EXPECT_TRUE(shows("JXPwindow_navybutton1", 0, 126, 223 - 107));
    h.click(60, 223 - 107 + 25 + kLinkStepXp + 7);  // "My Documents"
    EXPECT_EQ(g.JXPWactive, 1);
    // My Documents opens at 4, 2 and covers the pane, so it has to go before the header can be
    // pressed again.
    JXPPROGCLOSER(g, 1, 0);
    h.frame();
    h.click(60, kFirstHeaderYXp + 10);
    EXPECT_EQ(g.navigatorxp1[kMyComputer], 0);
    EXPECT_TRUE(shows("JXPwindow_navybutton1", 0, 126, kPlacesHeader));
}

TEST_F(TaskPaneXp, APressOnNothingInThePaneIsDropped) {
    // Inside the window but on no header or link: the press must neither stay pending nor collapse
    // a section.
    h.click(60, 300);
    EXPECT_EQ(g.JXPClicknavb, 0);
    EXPECT_EQ(g.navigatorxp1[kMyComputer], 0);
}

TEST_F(TaskPaneXp, OnlyTheActiveWindowsLinksAnswerThePointer) {
    h.move(60, kFirstLinkRowXp + 7 - 7);
    h.frame();
    EXPECT_EQ(g.global._busy, 3);
    EXPECT_EQ(g.nvdrwttxt, "View system information");
    // The pointer stays where it is and only the active window changes, so the link must stop
    // answering for that reason alone.
    g.JXPWactive = -1;
    h.frame();
    EXPECT_EQ(g.global._busy, 0);
}

TEST_F(TaskPaneXp, TheXClosesTheSearchCompanionAndTheFolderTree) {
    // Both panes have their X at the same point, and closing either brings the task pane back.
    for (int pane : {kSearchPaneXp, kFolderPaneXp}) {
        g.MULTIPSRCH[kMyComputer].set(pane);
        h.frame();
        h.click(140, 95);
        EXPECT_TRUE(g.MULTIPSRCH[kMyComputer].equals(kTaskPaneXp)) << pane;
    }
}

TEST_F(TaskPaneXp, TheSearchCompanionsDogChangesEveryEighthDrawing) {
    g.MULTIPSRCH[kMyComputer].set(kSearchPaneXp);
    // Both counters are put one step before their turn: the next drawing is the eighth, which
    // moves the picture on from 12, the last, to 0.
    g.multipurposes = 12;
    g.multipurposes2 = 7;
    h.frame();
    EXPECT_EQ(g.multipurposes, 0);
    // Seven drawings after the change are one too few, so the picture holds; the eighth moves it
    // to 1.
    h.frames(7);
    EXPECT_EQ(g.multipurposes, 0);
    h.frame();
    EXPECT_EQ(g.multipurposes, 1);
}

}  // namespace
}  // namespace rd::test
