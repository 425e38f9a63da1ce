// Presses on the XP folder windows through the frame, the pointer's tip on
// points given in the window's own coordinates: icons select on the first
// press and open on the second, in each of My Computer's layouts and with or
// without the task pane; a press on a window behind uses that window's own
// layout.
#include "xp/shell/folder_clicks.h"

#include "xp/shell/command_bank.h"
#include "xp/shell/descriptor.h"
#include "xp/shell/desktop_xp.h"

namespace rd::test {
namespace {

constexpr int kMyComputer = 0, kMyDocuments = 1, kMyMusic = 2, kMyPictures = 3, kSamples = 4, kLocalDisk = 16;
constexpr int kShared = 33;

struct Open {
    int command;  // opens the window
    int w;
};
constexpr Open kOpeners[] = {{10, kMyComputer}, {11, kMyDocuments}, {12, kMyMusic}, {13, kMyPictures}, {14, kSamples}, {18, kLocalDisk}};

struct FolderFixture {
    Harness h;
    Game& g = h.g;

    explicit FolderFixture(int w, int width, double page = 0) {
        EXPECT_TRUE(reach_xp_desktop(h));
        for (const Open& o : kOpeners)
            if (o.w == w) JXPMCBANK(g, o.command);
        g.W31PX[w] = 0, g.W31PY[w] = 0, g.W31SX[w] = width;
        g.MULTIP[w].set(page);
        h.frame();
    }
    void click(int w, int x, int y) { h.click(g.W31PX[w] + x, g.W31PY[w] + y); }
};

struct IconCase {
    const char* what;
    int w, width;
    double page;   // MULTIP[w]
    int x, y;      // the tip, in the window's coordinates
    int icon;      // selected by the first press, 0 none
};
// clang-format off
constexpr IconCase kIconCases[] = {
    {"My Computer wide: Shared Documents",        kMyComputer,  488, 0, 200, 134, 1},
    {"My Computer wide: My Documents",            kMyComputer,  488, 0, 380, 134, 2},
    {"My Computer wide: Local Disk",              kMyComputer,  488, 0, 200, 208, 3},
    {"My Computer wide: floppy",                  kMyComputer,  488, 1, 200, 277, 4},
    {"My Computer wide: CD, whatever the scroll", kMyComputer,  488, 1, 350, 277, 5},
    {"My Computer narrow, top: icon 1 at (200, 125)",  kMyComputer, 450, 0, 200, 125, 1},
    {"My Computer narrow, down: icon 2 at (200, 125)", kMyComputer, 450, 1, 200, 125, 2},
    {"My Computer narrow, top: the floppy",       kMyComputer,  450, 0, 200, 320, 4},
    {"My Computer narrow, down: the CD",          kMyComputer,  450, 1, 200, 296, 5},
    {"My Computer narrow, top: where the CD stands scrolled down", kMyComputer, 450, 0, 200, 296, 0},
    {"My Documents with the pane: My Pictures",   kMyDocuments, 450, 0, 350, 111, 2},
    {"My Documents 300 wide: icon 1 at 10..92",   kMyDocuments, 300, 0, 50,  111, 1},
    {"My Documents 300 wide: icon 2 at 159..247", kMyDocuments, 300, 0, 200, 111, 2},
    {"My Music: its one icon",                    kMyMusic,     300, 0, 40,  130, 1},
    {"My Pictures: its one icon",                 kMyPictures,  450, 0, 195, 130, 1},
    {"My Sample Pictures: the third",             kSamples,     450, 0, 390, 266, 3},
    {"My Sample Pictures in another view: none",  kSamples,     450, 1, 390, 266, 0},
    {"Local Disk shown: Program Files",           kLocalDisk,   450, 1, 268, 120, 2},
    {"Local Disk hidden: where the icons stand",  kLocalDisk,   450, 0, 268, 120, 0},
};
// clang-format on

TEST(FolderClicks, TheFirstPressSelectsTheIconUnderTheTip) {
    for (const IconCase& c : kIconCases) {
        SCOPED_TRACE(c.what);
        FolderFixture f(c.w, c.width, c.page);
        f.click(c.w, c.x, c.y);
        EXPECT_TRUE(f.g.MULTIP2[c.w].equals(c.icon));
    }
}

struct OpenCase {
    int w, width;
    int x, y;
    int opens;        // the window active after the second press
    double variant;   // of the shared dialog, -1 another window
};
// clang-format off
constexpr OpenCase kOpenCases[] = {
    {kMyComputer,  450, 200, 125, kShared,         -1},
    {kMyComputer,  450, 200, 170, kMyDocuments,    -1},
    {kMyComputer,  450, 200, 250, kLocalDisk,      -1},
    {kMyComputer,  450, 200, 320, kSharedDialogXp, 13},
    {kMyComputer,  488, 350, 277, kSharedDialogXp, 14},
    {kMyDocuments, 300, 50,  111, kMyMusic,        -1},
    {kMyDocuments, 300, 200, 111, kMyPictures,     -1},
    {kMyMusic,     300, 40,  130, kMyMusic,        -1},
    {kMyPictures,  300, 40,  130, kSamples,        -1},
};
// clang-format on

TEST(FolderClicks, TheSecondPressOnTheSelectedIconOpensIt) {
    for (const OpenCase& c : kOpenCases) {
        SCOPED_TRACE("window " + std::to_string(c.w) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
        FolderFixture f(c.w, c.width);
        f.click(c.w, c.x, c.y);
        f.click(c.w, c.x, c.y);
        EXPECT_EQ(f.g.JXPWactive, c.opens);
        if (c.variant >= 0) {
            EXPECT_TRUE(f.g.MULTIP[kSharedDialogXp].equals(c.variant));
        }
    }
}

TEST(FolderClicks, PressingAnotherIconOnlyMovesTheSelection) {
    FolderFixture f(kMyDocuments, 300);
    f.click(kMyDocuments, 50, 111);
    f.click(kMyDocuments, 200, 111);
    EXPECT_TRUE(f.g.MULTIP2[kMyDocuments].equals(2));
    EXPECT_EQ(f.g.JXPWactive, kMyDocuments);
}

TEST(FolderClicks, MyComputerScrollsByItsBarAndNotPastItsEnds) {
    FolderFixture f(kMyComputer, 450);
    const double after[] = {1, 1, 0};
    const int at_y[] = {300, 300, 100};  // the lower part of the bar twice, then the upper
    for (int i = 0; i < 3; ++i) {
        f.click(kMyComputer, 440, at_y[i]);
        EXPECT_TRUE(f.g.MULTIP[kMyComputer].equals(after[i])) << i;
    }
}

TEST(FolderClicks, LocalDiskShowsItsContentsByItsLink) {
    FolderFixture f(kLocalDisk, 450);
    f.click(kLocalDisk, 200, 215);
    EXPECT_TRUE(f.g.MULTIP[kLocalDisk].equals(1));
    f.click(kLocalDisk, 268, 120);
    EXPECT_TRUE(f.g.MULTIP2[kLocalDisk].equals(2));
}

TEST(FolderClicks, ASelectionSurvivesClosingAndOnePressReopens) {
    FolderFixture f(kMyDocuments, 300);
    f.click(kMyDocuments, 50, 111);
    JXPPROGCLOSER(f.g, kMyDocuments, 0);
    JXPMCBANK(f.g, 11);
    f.h.frame();
    f.click(kMyDocuments, 50, 111);
    EXPECT_EQ(f.g.JXPWactive, kMyMusic);
}

// The first press on a window behind the active one is tested with that
// window's own width, not the layout the window drawn last left behind.
TEST(FolderClicks, APressOnAWindowBehindUsesItsOwnLayout) {
    struct Case {
        const char* what;
        int behind_width, front_width;
        int x;  // My Documents' icon 1, in its own coordinates
    };
    const Case cases[] = {
        {"narrow behind a wide window", 300, 450, 50},
        {"wide behind a narrow window", 450, 300, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness fresh;
        ASSERT_TRUE(reach_xp_desktop(fresh));
        Game& fg = fresh.g;
        JXPMCBANK(fg, 11);
        fg.W31PX[1] = 0, fg.W31PY[1] = 0, fg.W31SX[1] = c.behind_width, fg.W31SY[1] = 325;
        JXPMCBANK(fg, 16);  // Control Panel in front, over the right part only
        fg.W31PX[6] = 250, fg.W31PY[6] = 150, fg.W31SX[6] = c.front_width, fg.W31SY[6] = 180;
        fresh.frame();
        ASSERT_EQ(fg.JXPWactive, 6);
        fresh.click(c.x, 111);
        EXPECT_EQ(fg.JXPWactive, 1);
        EXPECT_TRUE(fg.MULTIP2[1].equals(1));
    }
}

}  // namespace
}  // namespace rd::test
