// The Vista folder windows' presses: row lists that clear, tile windows that
// do not, Computer's chain of drives, Games starting its notice, the scrolled
// items of the user's folder and Sample Pictures, and the scroll arrows.
#include "vista/shell/folder_clicks.h"

#include "vista/shell/descriptor.h"
#include "vista/shell/lifecycle.h"
#include "vista/shell/vista_desktop.h"

namespace rd::test {
namespace {

using VistaFolderClicks = VistaDesktop;
using List = std::vector<int>;

// Presses points inside the folder windows and checks what gets selected, opened or scrolled. The
// number given to open is a command, not a window: command 8 opens window 10, and press_in then
// takes the 10. The selection is read from MULTIP, the scroll step from MULTIP2 and the opened
// window from JXPWactive. Presses within a test build on each other, because the first press on an
// item selects it and the next one acts on it.
constexpr int kLocalDisk = 10, kPictures = 12, kSearches = 17, kUserFolder = 58, kSystem = 2;

int selected(const Game& g, int w) { return g.MULTIP[w].inum(); }

TEST_F(VistaFolderClicks, RowListsSelectActAndClearOnEveryMiss) {
    open(8);  // Local Disk (C:)
    press_in(kLocalDisk, 200, 99);
    EXPECT_EQ(selected(g, kLocalDisk), 1);
    press_in(kLocalDisk, 200, 99);
    EXPECT_EQ(listed(), (List{kLocalDisk})) << "its rows open nothing";
    press_in(kLocalDisk, 200, 107);  // the border of rows 1 and 2
    EXPECT_EQ(selected(g, kLocalDisk), 0);
    press_in(kLocalDisk, 200, 163);  // row 5
    EXPECT_EQ(selected(g, kLocalDisk), 5);
    // Rows are 16 pixels apart: row 1 is pressed at 99, row 5 at 99 + 4 * 16 = 163, and 179 would
    // be row 6.
    press_in(kLocalDisk, 200, 179);  // row 6 is none of its
    EXPECT_EQ(selected(g, kLocalDisk), 0);
    press_in(kLocalDisk, 200, 163);
    press_in(kLocalDisk, 50, 150);  // the navigation pane
    EXPECT_EQ(selected(g, kLocalDisk), 0);

    open(15);  // Searches
    press_in(kSearches, 200, 115);
    press_in(kSearches, 200, 115);
    EXPECT_EQ(g.JXPWactive, 19) << "row 2: Recent E-mail";
    EXPECT_EQ(selected(g, kSearches), 2);
}

TEST_F(VistaFolderClicks, ComputersDrivesFormOneChainWithItsClearingBox) {
    open(1);
    press_in(0, 200, 120);
    EXPECT_EQ(selected(g, 0), 1);
    press_in(0, 200, 148);  // between the drives
    EXPECT_EQ(selected(g, 0), 0);
    press_in(0, 200, 170);
    press_in(0, 200, 170);
    EXPECT_EQ(g.JXPWactive, kDialogHostVista);
    EXPECT_EQ(g.MULTIP[kDialogHostVista].inum(), 2) << "Insert disk";
    EXPECT_EQ(selected(g, 0), 2);
    // The dialog took over as active window, so Computer is made active again by hand before its
    // first drive is tried.
    g.JXPWactive = 0;
    press_in(0, 200, 120);
    press_in(0, 200, 120);
    EXPECT_EQ(g.JXPWactive, kLocalDisk);
}

TEST_F(VistaFolderClicks, TileWindowsKeepTheSelectionBesideTheirTiles) {
    open(10);
    press_in(kPictures, 150, 130);
    // A miss that cleared the selection would turn the next press into a first one, and Sample
    // Pictures would not open.
    press_in(kPictures, 300, 250);
    EXPECT_EQ(selected(g, kPictures), 1);
    press_in(kPictures, 150, 130);
    EXPECT_EQ(g.JXPWactive, 13) << "Sample Pictures";
}

TEST_F(VistaFolderClicks, GamesStartsTheNoticeForTheChosenGame) {
    struct Case {
        int x;
        int game;
    };
    for (const Case& c : {Case{130, kInkBallGame}, Case{210, kPurblePlaceGame}}) {
        // The fixture is built once per test, so the reset is run again to start each game with
        // empty window lists.
        SetUp();
        open(54);
        press_in(55, c.x, 130);
        EXPECT_TRUE(listed() == List{55});
        press_in(55, c.x, 130);
        EXPECT_EQ(g.JXPWactive, kDialogHostVista);
        EXPECT_EQ(g.MULTIP[kDialogHostVista].inum(), 5);
        EXPECT_EQ(g.MULTIP2[kDialogHostVista].inum(), c.game);
    }
    g.JXPWactive = 55;
    press_in(55, 40, 130);
    press_in(55, 40, 130);
    EXPECT_EQ(g.JXPWactive, 55) << "Chess Titans opens nothing";
}

TEST_F(VistaFolderClicks, TheUsersFolderAnswersAtItsScrolledPlaces) {
    open(57);
    press_in(kUserFolder, 150, 320);  // "Videos", below the list's visible part
    EXPECT_EQ(selected(g, kUserFolder), 6);
    press_in(kUserFolder, 470, 290);  // the down arrow
    EXPECT_EQ(g.MULTIP2[kUserFolder].inum(), 1);
    press_in(kUserFolder, 150, 320);
    EXPECT_EQ(selected(g, kUserFolder), 6) << "43 px higher: beside every item";
    // The list moved up by 43, so Videos answers at 320 - 43 = 277. One press is enough, as the
    // miss before it left item 6 selected.
    press_in(kUserFolder, 150, 277);
    EXPECT_EQ(g.JXPWactive, 28) << "Videos opens Public Videos";
    g.JXPWactive = kUserFolder;
    press_in(kUserFolder, 470, 98);
    EXPECT_EQ(g.MULTIP2[kUserFolder].inum(), 0);
    JVIPROGCLOSER(g, kUserFolder, kMaximise);
    // The arrow is placed from the right and bottom edges: at the default size of 480 by 342 this
    // is 470, 290, the point pressed above.
    press_in(kUserFolder, g.W31SX[kUserFolder] - 10, g.W31SY[kUserFolder] - 52);
    EXPECT_EQ(g.MULTIP2[kUserFolder].inum(), 1) << "its arrows answer while maximised";
}

TEST_F(VistaFolderClicks, SamplePicturesScrollsOnlyWhileNotMaximised) {
    open(11);
    press_in(13, 470, 290);
    EXPECT_EQ(g.MULTIP2[13].inum(), 1);
    press_in(13, 140, 125);
    EXPECT_EQ(selected(g, 13), 6) << "the second row, moved up";
    JVIPROGCLOSER(g, 13, kMaximise);
    press_in(13, g.W31SX[13] - 10, 98);
    EXPECT_EQ(g.MULTIP2[13].inum(), 1);
    press_in(13, 140, 125 + kSamplePicturesBottomOffset);
    EXPECT_EQ(selected(g, 13), 11) << "the offset of the last position stays";
}

TEST_F(VistaFolderClicks, SystemHasItsTwoArrowsAndNothingElse) {
    open(51);
    press_in(kSystem, 470, 330);
    EXPECT_EQ(g.MULTIP2[kSystem].inum(), 1);
    press_in(kSystem, 470, 52);
    EXPECT_EQ(g.MULTIP2[kSystem].inum(), 0);
    // A press in the body must neither select anything nor raise errorblue.
    press_in(kSystem, 200, 200);
    EXPECT_EQ((List{selected(g, kSystem), g.errorblue}), (List{0, 0}));
}

}  // namespace
}  // namespace rd::test
