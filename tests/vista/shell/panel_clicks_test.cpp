// The presses of the dialog host's variants, the full-screen windows, the
// Control Panel home and its category pages, the disk properties and Purble
// Place.
#include "vista/shell/panel_clicks.h"

#include "vista/shell/descriptor.h"
#include "vista/shell/vista_desktop.h"

namespace rd::test {
namespace {

using VistaPanelClicks = VistaDesktop;
using List = std::vector<int>;

// Opens dialogs, full-screen windows and control panels by command and checks where each press
// leads. MULTIP holds the variant, screen or tab a window shows, and MULTIP2 holds a further value
// such as the chosen game or the scroll page. The counter errorblue rises on some dead controls
// and not on others, so the tests check it both ways. Cases that need a clean start run SetUp
// again.
constexpr int kDialog = kDialogHostVista, kPurble = kPurblePlaceVista, kDisk = kDiskPropertiesVista;
// Three commands that open the same window, the dialog host, each with a different variant in it.
constexpr int kOpenInsertDisk = 100, kOpenDifficulty = 102, kOpenNotice = 103;

TEST_F(VistaPanelClicks, TheDialogVariantsButtons) {
    open(kOpenInsertDisk);
    press_in(kDialog, 260, 100);
    EXPECT_TRUE(listed().empty());

    struct Case {
        int game;
        List listed;
    };
    for (const Case& c : {Case{1, {kPurble}}, Case{2, {48}}, Case{0, {}}}) {
        SetUp();
        open(kOpenNotice);
        // The Games window stores the chosen game here; setting it by hand also covers 0, where
        // the button closes the notice and starts nothing.
        g.MULTIP2[kDialog].set(c.game);
        press_in(kDialog, 200, 124);
        EXPECT_EQ(listed(), c.listed) << c.game;
    }
}

TEST_F(VistaPanelClicks, SelectDifficultysFirstRowStartsTheGame) {
    open(44);
    open(kOpenDifficulty);
    press_in(kDialog, 100, 92);  // the border of the first two rows
    // Both windows are still listed and the counter is still 0, so the border is neither a choice
    // nor a counted press.
    EXPECT_EQ((List{static_cast<int>(listed().size()), g.errorblue}), (List{2, 0}));
    press_in(kDialog, 100, 110);
    press_in(kDialog, 100, 150);
    EXPECT_EQ(g.errorblue, 2) << "the other rows are dead";
    press_in(kDialog, 100, 70);
    EXPECT_EQ(listed(), (List{kPurble}));
    EXPECT_EQ(g.MULTIP[kPurble].inum(), 1);
}

TEST_F(VistaPanelClicks, TheFullScreenWindowsWaysOut) {
    open(5);
    press(440, 10);  // the transfer window's close control, on the screen
    EXPECT_TRUE(listed().empty());
    open(31);  // Windows Media Center
    press(200, 100);
    EXPECT_EQ(g.MULTIP[34].inum(), 0) << "beside the welcome button";
    press(350, 254);
    EXPECT_EQ(g.MULTIP[34].inum(), 2);
    // Once the error screen shows, a press that is nowhere near the button closes the window.
    press(100, 100);
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(g.XPFULLSCREEN, 0);
}

TEST_F(VistaPanelClicks, ControlPanelHomeRunsEachCategoryAtOnce) {
    struct Case {
        int x, y;
        int w;
    };
    // clang-format off
    const Case cases[] = {
        {200, 75, 41}, {200, 130, 42}, {200, 200, 43}, {200, 260, 45}, {200, 320, 39},
        {400, 90, 33}, {400, 160, 44}, {400, 220, 40}, {400, 280, 38}, {400, 320, 37},
    };
    // clang-format on
    for (const Case& c : cases) {
        SetUp();
        open(32);
        // One press is enough here, unlike in the folder windows, where the first press only
        // selects.
        press_in(kControlPanelVista, c.x, c.y);
        EXPECT_EQ(g.JXPWactive, c.w) << c.x << "," << c.y;
    }
    SetUp();
    open(32);
    press_in(kControlPanelVista, 400, 129);  // between two boxes of the right column
    EXPECT_EQ(g.JXPWactive, kControlPanelVista);
}

TEST_F(VistaPanelClicks, CategoryArrowsStayWithinThePages) {
    struct Case {
        int open, w, last;
    };
    for (const Case& c : {Case{37, 39, 1}, Case{39, 41, 2}, Case{40, 42, 1}, Case{42, 44, 1}, Case{43, 45, 3}}) {
        SetUp();
        open(c.open);
        press_in(c.w, 470, 52);
        EXPECT_EQ(g.MULTIP2[c.w].inum(), 0) << c.w;
        // Six presses exceed the highest last page, 3. Presses past the end must not add up:
        // window 45 stops at 3, and a single press up then gives 2.
        for (int i = 0; i < 6; ++i) press_in(c.w, 470, 330);
        EXPECT_EQ(g.MULTIP2[c.w].inum(), c.last) << c.w;
        press_in(c.w, 470, 52);
        EXPECT_EQ(g.MULTIP2[c.w].inum(), c.last - 1) << c.w;
    }
}

TEST_F(VistaPanelClicks, TheActingRowsOfSystemAndSecurity) {
    struct Case {
        int open, w, page, y;
        // The same height can mean different things per page: in window 41, y 80 opens window 1 on
        // page 0 and nothing on page 1.
        int opened;  // -1: nothing
    };
    // clang-format off
    const Case cases[] = {
        {39, 41, 0, 80,  1}, {39, 41, 0, 190, 2}, {39, 41, 0, 250, 35},
        {39, 41, 0, 130, -1}, {39, 41, 1, 80, -1},
        {40, 42, 0, 190, 35}, {40, 42, 1, 130, 35}, {40, 42, 1, 190, -1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SetUp();
        open(c.open);
        g.MULTIP2[c.w].set(c.page);
        press_in(c.w, 200, c.y);
        EXPECT_EQ(g.JXPWactive, c.opened < 0 ? c.w : c.opened) << c.w << " page " << c.page << " y " << c.y;
        EXPECT_EQ(g.errorblue, 0);
    }
    SetUp();
    open(40);
    // This is the column in which the arrows are pressed at 52 and 330, yet between them the row
    // still answers.
    press_in(42, g.W31SX[42] - 10, 190);  // under the scroll bar's column
    EXPECT_EQ(g.JXPWactive, 35);
}

TEST_F(VistaPanelClicks, DiskPropertiesTabsHaveStrictBorders) {
    open(52);
    for (const auto& [x, tab] : {std::pair{30, 0}, std::pair{60, 1}, std::pair{100, 2}, std::pair{150, 3},
                                 std::pair{190, 4}, std::pair{220, 5}}) {
        press_in(kDisk, x, 32);
        EXPECT_EQ(g.MULTIP[kDisk].inum(), tab) << x;
    }
    // The loop ended on tab 5, so an unchanged 5 shows that x 47 picks neither tab 0 nor tab 1.
    press_in(kDisk, 47, 32);
    EXPECT_EQ(g.MULTIP[kDisk].inum(), 5) << "on the border of two tabs";
    press_in(kDisk, 180, 320);  // Cancel
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(g.JXPIGNORE, 1) << "the press stays the window's";
    open(52);
    press_in(kDisk, 120, 320);  // OK
    EXPECT_TRUE(listed().empty());
}

TEST_F(VistaPanelClicks, MediaCentersButtonHasStrictEdgesAndItsErrorScreenComesBackAtOnce) {
    open(31);
    // One point on each edge of the button: it answers from 293 to 408 across and from 243 to 265
    // down.
    for (const auto& [x, y] : {std::pair{292, 254}, std::pair{409, 254}, std::pair{350, 242}, std::pair{350, 266}}) {
        press(x, y);
        EXPECT_EQ(g.MULTIP[34].inum(), 0) << x << "," << y << " lies on the button's edge";
    }
    // The innermost corner, one pixel inside the left and bottom edges.
    press(293, 265);
    EXPECT_EQ(g.MULTIP[34].inum(), 2);
    press(5, 5);
    open(31);
    EXPECT_EQ(g.MULTIP[34].inum(), 2) << "reopened on the error screen";
    // Set by hand so that the 0 checked below can only come from leaving the window.
    g.XPFULLSCREEN = 1;
    press(350, 254);  // where the button was: any press leaves now
    EXPECT_EQ(g.W31MZ[34], 1);
    EXPECT_EQ(g.XPFULLSCREEN, 0);
}

TEST_F(VistaPanelClicks, TheDiskSheetKeepsItsTabAndItsPageButtonsDoNothing) {
    open(52);
    press_in(kDisk, 150, 32);  // "Sharing"
    // The count so far is kept, so the later check concerns only the three presses in the loop.
    const int dead = g.errorblue;
    // Apply, Advanced Sharing..., beside the tabs on their row.
    for (const auto& [x, y] : {std::pair{235, 318}, std::pair{60, 195}, std::pair{250, 32}}) {
        press_in(kDisk, x, y);
        EXPECT_EQ(g.MULTIP[kDisk].inum(), 3) << x << "," << y;
        EXPECT_EQ(g.W31MZ[kDisk], 0) << x << "," << y;
    }
    EXPECT_EQ(g.errorblue, dead) << "not counted";
    press_in(kDisk, 120, 320);  // OK
    open(52);
    // Neither OK nor the command that reopens the window puts the tab back to 0.
    EXPECT_EQ(g.MULTIP[kDisk].inum(), 3) << "reopened on the tab last shown";
}

TEST_F(VistaPanelClicks, PurblePlacesMenuAndGameScreens) {
    open(44);
    press_in(kPurble, 60, 150);
    press_in(kPurble, 400, 200);
    EXPECT_EQ(g.errorblue, 2) << "the two other games";
    press_in(kPurble, 200, 200);
    EXPECT_EQ(g.MULTIP[kDialog].inum(), 6) << "Select Difficulty";
    // The dialog stays open behind this, which is why it is the one window listed at the end.
    g.JXPWactive = kPurble;
    // Goes straight to the game screen, the value that the first row of Select Difficulty sets.
    g.MULTIP[kPurble].set(1);
    press_in(kPurble, 225, 95);
    EXPECT_EQ(g.MULTIP2[kPurble].inum(), 1) << "the hint closed";
    press_in(kPurble, 300, 300);
    press_in(kPurble, 100, 10);  // the title bar
    // Two more on top of the earlier two: on the game screen the title bar counts as a dead spot
    // as well.
    EXPECT_EQ(g.errorblue, 4);
    press_in(kPurble, 40, 55);
    EXPECT_EQ(g.MULTIP[kPurble].inum(), 0) << "back to the menu";
    press_in(kPurble, 25, 280);
    EXPECT_EQ(listed(), (List{kDialog}));
}

}  // namespace
}  // namespace rd::test
