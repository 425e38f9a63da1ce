// The select-then-open press of the folder windows, played through the frame
// function as the player presses.
#include <gtest/gtest.h>

#include "ed95/windows/folders/folder_tables.h"
#include "ed95/windows/folders/folder_windows.h"
#include "../shell/desktop95.h"

namespace rd::test {
namespace {

constexpr int kMyComputer = 2, kPrinters = 4, kControlPanel = 5, kDriveC = 6, kOnlineServices = 25,
              kProgramFiles = 29;

struct FolderPress : Desktop95 {
    // A press with the pointer's tip on the middle of item k's drawn icon.
    void click_item(int w, int k) {
        const FolderItem& it = folder_view_of(g, w)->items[static_cast<size_t>(k - 1)];
        h.click(g.W31PX[w] + kGridColumnX[it.column] + 16, g.W31PY[w] + kGridRowY[it.row] + 16);
    }
    // A press with the tip at (dx, dy) from w's corner.
    void click_at(int w, int dx, int dy) { h.click(g.W31PX[w] + dx, g.W31PY[w] + dy); }
    int selected(int w) const { return g.MULTIP[w].inum(); }
};

TEST_F(FolderPress, FirstPressSelectsSecondOpensAndTheFolderIsLeftWithNothingSelected) {
    open(kMyComputer);
    click_item(kMyComputer, 2);
    EXPECT_EQ(selected(kMyComputer), 2);
    EXPECT_EQ(g.JXPSELECTED, 1);
    EXPECT_EQ(g.JXPWactive, kMyComputer);

    click_item(kMyComputer, 2);  // "(C:)"
    EXPECT_EQ(g.JXPWactive, kDriveC);
    EXPECT_EQ(selected(kMyComputer), 0);
    EXPECT_EQ(g.JXPSELECTED, 0);
}

// Every press that lands on no item clears the selection.
TEST_F(FolderPress, PressesBesideTheItemsClearTheSelection) {
    open(kMyComputer);
    struct Place {
        const char* what;
        int dx, dy;
    };
    const Place places[] = {
        {"between two icons of a row", 80, 56},
        {"below an icon's hit box", 43, 95},
        {"the free cell of row 2", 197, 137},
        {"the menu bar", 40, 27},
        {"the status bar", 60, g.W31SY[kMyComputer] - 10},
        {"the title strip", 120, 10},  // last: it picks the window up
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.what);
        click_item(kMyComputer, 4);
        ASSERT_EQ(selected(kMyComputer), 4);
        click_at(kMyComputer, p.dx, p.dy);
        EXPECT_EQ(selected(kMyComputer), 0);
        EXPECT_EQ(g.JXPSELECTED, 0);
    }
}

TEST_F(FolderPress, ItemsWithoutACommandToggle) {
    open(kDriveC);
    for (int k : {4, 5, 6}) {  // Netlog, Scandisk.log, The Microsoft Sound
        click_item(kDriveC, k);
        EXPECT_EQ(selected(kDriveC), k);
        click_item(kDriveC, k);
        EXPECT_EQ(selected(kDriveC), 0);
        EXPECT_EQ(g.JXPWactive, kDriveC);
        click_item(kDriveC, k);
        EXPECT_EQ(selected(kDriveC), k);
    }
}

TEST_F(FolderPress, SelectionMovesFromItemToItem) {
    open(kOnlineServices);
    click_item(kOnlineServices, 1);
    click_item(kOnlineServices, 5);
    EXPECT_EQ(selected(kOnlineServices), 5);
    click_item(kOnlineServices, 5);  // nothing here opens
    EXPECT_EQ(selected(kOnlineServices), 0);
    EXPECT_EQ(g.JXPWactive, kOnlineServices);
}

// What the second press on each item that carries a command opens.
TEST_F(FolderPress, SecondPressesOpenTheirWindows) {
    struct Case {
        int folder, item, opens;
    };
    const Case cases[] = {
        {kMyComputer, 4, kControlPanel},
        {kMyComputer, 5, kPrinters},
        {kMyComputer, 1, 3},  // the floppy's message
        {kPrinters, 1, 20},   // Add Printer Wizard
        {kDriveC, 1, kProgramFiles},
        {kDriveC, 2, 30},
        {kControlPanel, 5, 10},   // Display Properties
        {kControlPanel, 16, kPrinters},
        {kControlPanel, 19, 1},   // System Properties
        {kControlPanel, 10, 39},  // Install New Modem
        {11, 3, 13},              // HyperTerminal's "Hypertrm": New Connection
        {kProgramFiles, 1, 41},   // Accessories
        {kProgramFiles, 5, 44},   // Online Services
        {44, 2, 57},              // At&t
        {47, 1, 48},              // Temp
        {48, 5, 53},              // WinSys
        {56, 1, 43},              // Received Files
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("window " + std::to_string(c.folder) + " item " + std::to_string(c.item));
        open(c.folder);
        click_item(c.folder, c.item);
        click_item(c.folder, c.item);
        EXPECT_EQ(g.JXPWactive, c.opens);
        EXPECT_EQ(selected(c.folder), 0);
        J95PROGCLOSER(g, c.opens, kClose);
        J95PROGCLOSER(g, c.folder, kClose);
        h.frame();
    }
}

TEST_F(FolderPress, TwoPressesOnDisplayOpenDisplayPropertiesOnce) {
    open(kControlPanel);
    click_item(kControlPanel, 5);
    click_item(kControlPanel, 5);
    EXPECT_EQ(listed(), (std::vector<int>{kControlPanel, 10}));
    EXPECT_EQ(selected(kControlPanel), 0);
}

// Drawn row 0 runs 40..88; the press is compared with it 7 px up.
TEST_F(FolderPress, TheFirstRowTakesPressesStrictlyBetweenItsMovedEdges) {
    open(kControlPanel);
    struct Case {
        int pointer_dy;
        int selected;
    };
    for (const Case& c : {Case{34, 1}, Case{33, 0}, Case{80, 1}, Case{81, 0}, Case{85, 0}}) {
        SCOPED_TRACE("pointer at y + " + std::to_string(c.pointer_dy));
        g.MULTIP[kControlPanel].set(0.0);
        h.press(g.W31PX[kControlPanel] + 43, g.W31PY[kControlPanel] + c.pointer_dy);
        EXPECT_EQ(selected(kControlPanel), c.selected);
    }
}

TEST_F(FolderPress, APressOnAStillSelectedItemOfAnInactiveFolderActivatesAndOpensIt) {
    open(kMyComputer);
    click_item(kMyComputer, 2);
    open_at(kPrinters, 300, 200, 150, 120);  // elsewhere, now active
    ASSERT_EQ(g.JXPWactive, kPrinters);
    click_item(kMyComputer, 2);
    EXPECT_EQ(g.JXPWactive, kDriveC);
    EXPECT_EQ(selected(kMyComputer), 0);
}

TEST_F(FolderPress, ASelectionSurvivesClosingAndOneFurtherPressOpensIt) {
    open(kMyComputer);
    click_item(kMyComputer, 5);
    J95PROGCLOSER(g, kMyComputer, kClose);
    h.frame();
    open(kMyComputer);
    EXPECT_EQ(selected(kMyComputer), 5);
    click_item(kMyComputer, 5);
    EXPECT_EQ(g.JXPWactive, kPrinters);
}

TEST_F(FolderPress, DraggingByTheTitleStripClearsTheSelection) {
    open(kDriveC);
    click_item(kDriveC, 3);
    click_at(kDriveC, 120, 10);  // picks the window up
    EXPECT_EQ(g.J31MOV, kDriveC);
    EXPECT_EQ(selected(kDriveC), 0);
}

TEST_F(FolderPress, FoldersWithoutAPressBranchLeaveTheSharedFlagAlone) {
    open(kDriveC);
    click_item(kDriveC, 4);
    ASSERT_EQ(g.JXPSELECTED, 1);
    open_at(54, 300, 150, 150, 150);  // Windows Messaging has no press of its own
    click_at(54, 40, 60);
    EXPECT_EQ(g.JXPWactive, 54);
    EXPECT_EQ(g.JXPSELECTED, 1);
    EXPECT_EQ(selected(54), 0);
}

}  // namespace
}  // namespace rd::test
