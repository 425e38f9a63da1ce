// The Vista desktop's left press, stage by stage, and its right press.
#include "vista/shell/desktop_click.h"

#include "core/window_menu.h"
#include "vista/shell/descriptor.h"
#include "vista/shell/lifecycle.h"
#include "vista/shell/vista_desktop.h"

namespace rd::test {
namespace {

using VistaDesktopClick = VistaDesktop;
using List = std::vector<int>;

// clang-format off
constexpr int kComputer = 0, kCalculator = 7, kPictures = 12, kMusic = 14, kRecordedTv = 30, kGames = 55;
// These are command numbers for open(), not window numbers: command 1 opens window 0, and command
// 54 opens window 55, while window 54 is the browser.
constexpr int kOpenComputer = 1, kOpenCalculator = 4, kOpenPictures = 10, kOpenMusic = 12, kOpenRecordedTv = 28,
              kOpenDiskProperties = 52, kOpenGames = 54;
// clang-format on

TEST_F(VistaDesktopClick, APressWhileTickIsSetOnlyClearsIt) {
    open(kOpenComputer);
    // With tick set, the press is spent on clearing it before the close box is compared, so the
    // window stays listed.
    g.tick = 1;
    press(462, 2);  // the close box
    EXPECT_EQ(g.tick, 0);
    EXPECT_EQ(listed(), (List{kComputer}));
}

// The boxes are found from the window's right edge: close around 18 px left of it, maximise around
// 47 and minimise around 76.
TEST_F(VistaDesktopClick, CaptionButtonsCloseMinimiseAndMaximiseInPlace) {
    open(kOpenComputer);
    // Drawn y 5..20 from the top right, answered 10 px higher: raw y -5..10.
    press(462, 9);
    EXPECT_TRUE(listed().empty()) << "close box";
    EXPECT_EQ(g.JXPIGNORE, 0);

    open(kOpenComputer);
    press(404, 2);
    EXPECT_EQ(g.W31MZ[kComputer], 1) << "minimise box";
    EXPECT_EQ(listed(), (List{kComputer}));

    open(kOpenComputer);
    // A known rectangle gives the maximise step something exact to save. Its right edge is 310, so
    // the next press lands at 263, 22.
    place_window(g, kComputer, Rect::sized(10, 20, 300, 200));
    press(10 + 300 - 47, 20 + 2);
    EXPECT_EQ(rect(kComputer), (List{-5, -3, 488, 349})) << "maximise box";
    EXPECT_EQ(g.W31MX[kComputer], 1);
    EXPECT_EQ(g.JXPWactive, kComputer);
    // The box has moved with the frame: the right edge is now -5 + 488 = 483, which puts the press
    // at 436, -1.
    press(-5 + 488 - 47, -3 + 2);
    EXPECT_EQ(rect(kComputer), (List{10, 20, 300, 200})) << "and back to the saved rectangle";
    EXPECT_EQ(g.W31MX[kComputer], 0);

    // Just outside the close box's strict bounds, and 10 px below the box as compared.
    for (const auto& [x, y] : {std::pair{10 + 300 - 32, 22}, std::pair{10 + 300 - 4, 22}, std::pair{10 + 300 - 18, 30}}) {
        // With the right edge at 310 the points are 278, 22 and 306, 22 on the side bounds, and
        // 292, 30 on the lower one. None of them may close the window.
        press(x, y);
        EXPECT_EQ(listed(), (List{kComputer})) << x << "," << y;
    }
}

// The descriptor gives window 46 a close code of 1 and 0 for minimise and maximise, so a press on
// those two places must change nothing.
TEST_F(VistaDesktopClick, ButtonsWithoutTheirCodeDoNotAnswer) {
    open(kOpenDiskProperties);  // close box only
    const int px = g.W31PX[46], sx = g.W31SX[46];
    press(px + sx - 76, 2);  // where the minimise box would be
    EXPECT_EQ(g.W31MZ[46], 0);
    press(px + sx - 47, 2);  // the maximise box
    EXPECT_EQ(g.W31MX[46], 0);
    press(px + sx - 18, 2);
    EXPECT_TRUE(listed().empty());
}

TEST_F(VistaDesktopClick, TheTitleIconTogglesTheWindowMenu) {
    open(kOpenComputer);
    press_in(kComputer, 12, 12);
    EXPECT_EQ(g.JXPOPENMENU, kWindowMenu);
    EXPECT_EQ(g.tick, 0) << "the menu pass skipped, the mark spent";
    // The menu remembers the window it was opened for and the point where it is placed.
    EXPECT_EQ((List{g.JXPMWin, g.JXPMWinX, g.JXPMWinY}), (List{kComputer, 5, 22}));
    press_in(kComputer, 12, 12);
    EXPECT_EQ(g.JXPOPENMENU, 0);
}

TEST_F(VistaDesktopClick, TheTaskbarBandIsTakenOnlyWhileAButtonIsThere) {
    open(kOpenDiskProperties);  // no taskbar button
    g.W31PY[46] = 10;           // its frame now reaches into the band
    // With no taskbar button the band does not claim the press, and it falls through to the window
    // that now lies under it.
    press(300, 337);
    EXPECT_EQ(g.JXPClicktskb, 0);
    EXPECT_EQ(g.JXPIGNORE, 1) << "the press went on to the window";

    open(kOpenComputer);
    // Another window is marked active, so a press that got past the band and activated Computer
    // would show in JXPIGNORE.
    g.JXPWactive = 46;
    press(300, 337);
    EXPECT_EQ(g.JXPClicktskb, 1);
    EXPECT_EQ(g.JXPIGNORE, 0);
    // 2 is what a right press in the band leaves; a left press must not overwrite it with 1 before
    // it is used up.
    g.JXPClicktskb = 2;
    press(100, 340);
    EXPECT_EQ(g.JXPClicktskb, 2) << "a pending press stays";
    // Both points are at the band's height but beyond its left and right ends.
    for (int x : {58, 390}) {
        g.JXPClicktskb = 0;
        press(x, 340);
        EXPECT_EQ(g.JXPClicktskb, 0) << x;
    }
}

TEST_F(VistaDesktopClick, TheOpenStartMenuTakesPressesOnWindowsButNotTheCloseBox) {
    open(kOpenComputer);
    open(kOpenPictures);
    // Computer is made active again so that activating Pictures would be a visible change.
    g.JXPWactive = kComputer;
    g.global._program = 1;
    press_in(kPictures, 300, 150);
    EXPECT_EQ(g.JXPWactive, kComputer) << "no activation";
    EXPECT_EQ(g.JXPIGNORE, 0);
    press(462, 2);
    EXPECT_EQ(listed(), (List{kPictures})) << "the close box outside the menu";
    EXPECT_EQ(g.global._program, 1);
}

TEST_F(VistaDesktopClick, APressInsideTheOpenStartMenuReachesNoWindowBeneath) {
    open(kOpenComputer);
    g.global._program = 1;
    // errorblue counts presses on things that do nothing. A rise of exactly one shows that the
    // window below did not handle the press as well.
    const int counted = g.errorblue;
    press(50, 230);  // "All Programs", over the Computer window's navigation pane
    EXPECT_EQ(g.JXPClicknavb2, 0);
    EXPECT_EQ(g.errorblue, counted + 1) << "only the Start row counted";
    EXPECT_EQ(g.global._program, 1);
    // J31MOV holds the window being dragged and -1 means none, so the title strip below the menu
    // was not picked up.
    press(100, 2);  // on the menu, over the window's title strip
    EXPECT_EQ(g.J31MOV, -1);
}

TEST_F(VistaDesktopClick, APressOnAWindowMenuRowIsTheMenusAlone) {
    open(kOpenMusic);
    open(kOpenComputer);
    press_in(kComputer, 12, 12);
    ASSERT_EQ(g.JXPOPENMENU, kWindowMenu);
    // Closing Computer makes Music active within this same press. Had the press gone on to the
    // later stages, Music's navigation pane would have been flagged.
    press(50, 115);  // "Close", over the navigation pane's "Music" row of both windows
    EXPECT_EQ(listed(), (List{kMusic}));
    EXPECT_EQ(g.JXPWactive, kMusic);
    EXPECT_EQ(g.JXPClicknavb2, 0);
    EXPECT_EQ(g.JXPOPENMENU, 0);
}

TEST_F(VistaDesktopClick, OnlyTheDeepestMenuLevelIsResolved) {
    open(kOpenComputer);
    press_in(kComputer, 12, 12);
    g.JXPOPENMENU2 = kTaskbarMenu;
    // Moving the second menu to x 300 keeps the press at x 50 off it, so the press can only match
    // the first menu's row. That row is not tried, and all levels close.
    g.JXPMWinX = 300;  // the taskbar menu beside the window menu
    press(50, 115);    // the window menu's "Close"
    EXPECT_EQ(listed(), (List{kComputer}));
    EXPECT_EQ((List{g.JXPOPENMENU, g.JXPOPENMENU2, g.JXPOPENMENU3}), (List{0, 0, 0}));
}

TEST_F(VistaDesktopClick, TheBarsAreFlaggedOnlyForExplorerWindows) {
    open(kOpenComputer);
    press_in(kComputer, 470, 60);  // the command bar's height, right of its buttons
    EXPECT_EQ(g.JXPClicknavb, 1);
    press_in(kComputer, 50, 150);
    EXPECT_EQ(g.JXPClicknavb2, 1);
    // Nothing is drawn here to use up the flags, so they are cleared by hand before the misses are
    // tried.
    g.JXPClicknavb = g.JXPClicknavb2 = 0;
    // One point just above the command bar and one just below it; 60 lies between them.
    for (int y : {49, 71}) {
        press_in(kComputer, 300, y);
        EXPECT_EQ(g.JXPClicknavb, 0) << y;
    }
    // The descriptor gives Games an XPNav of 2, where Computer has 1, and neither the bar nor the
    // pane is flagged for it.
    open(kOpenGames);  // the command bar without the pane
    press_in(kGames, 200, 60);
    press_in(kGames, 50, 150);
    EXPECT_EQ((List{g.JXPClicknavb, g.JXPClicknavb2}), (List{0, 0}));
}

TEST_F(VistaDesktopClick, ActivationTakesTheTopShownWindowUnderThePointer) {
    open(kOpenComputer);
    open(kOpenPictures);
    open(kOpenMusic);
    // Music was opened last and would be on top; minimised, it must be passed over in favour of
    // Pictures.
    JVIPROGCLOSER(g, kMusic, kMinimise);
    g.JXPWactive = -1;
    press_in(kComputer, 300, 200);
    EXPECT_EQ(g.JXPWactive, kPictures);
    EXPECT_EQ(g.JXPIGNORE, 1);
    // A press that hits no window also takes the active mark away.
    press(470, 350);  // the empty desktop right of the band
    EXPECT_EQ(g.JXPWactive, -1);
    EXPECT_EQ(g.JXPIGNORE, 0);
}

TEST_F(VistaDesktopClick, TheTitleStripPicksUpAndTheNextPressDrops) {
    open(kOpenComputer);
    place_window(g, kComputer, Rect::sized(10, 20, 300, 200));
    press_in(kComputer, 100, 10);
    EXPECT_EQ(g.J31MOV, kComputer);
    // A non-zero drag offset, to show that the drop clears it.
    g.pdright = 3;
    // The drop does not depend on where the press lands; this one is well below the title strip.
    press_in(kComputer, 150, 150);
    EXPECT_EQ((List{g.J31MOV, g.pdright, g.pddown}), (List{-1, 0, 0}));
    press_in(kComputer, 20, 10);  // the strip's bounds are strict
    EXPECT_EQ(g.J31MOV, -1);
    JVIPROGCLOSER(g, kComputer, kMaximise);
    press_in(kComputer, 100, 10);
    EXPECT_EQ(g.J31MOV, -1) << "no drag while maximised";
}

TEST_F(VistaDesktopClick, HandlersByWindow) {
    EXPECT_EQ(window_handler_vista(1), WindowHandler::WelcomeCenter);
    EXPECT_EQ(window_handler_vista(kGames), WindowHandler::Folder);
    EXPECT_EQ(window_handler_vista(47), WindowHandler::Panel);
    // None and Dead are different answers: a press in a Dead window is counted in errorblue, one
    // in a None window is not.
    EXPECT_EQ(window_handler_vista(kRecordedTv), WindowHandler::None);
    for (int w : {3, 6, 7, 8, 11, 16, 22, 24, 25, 33, 35, 37, 38, 40, 43, 48, 49, 50, 51, 52, 53, 54, 56, 57})
        EXPECT_EQ(window_handler_vista(w), WindowHandler::Dead) << w;
}

TEST_F(VistaDesktopClick, ADeadWindowCountsEachPressOnceAndRecordedTvNone) {
    open(kOpenCalculator);
    press_in(kCalculator, 100, 100);
    EXPECT_EQ(g.errorblue, 1);
    open(kOpenRecordedTv);
    press_in(kRecordedTv, 300, 200);
    // Still 1 from the Calculator. The press in Recorded TV added nothing, though the window is
    // active.
    EXPECT_EQ(g.errorblue, 1);
    EXPECT_EQ(g.JXPWactive, kRecordedTv);
}

TEST_F(VistaDesktopClick, ARightPressInTheBandWaitsForTheButtons) {
    right_press(300, 340);
    EXPECT_EQ(g.JXPClicktskb, 0) << "no button";
    open(kOpenComputer);
    right_press(300, 200);
    EXPECT_EQ(g.JXPClicktskb, 0) << "outside the band";
    // The same point as the first press; only the open window's taskbar button makes the
    // difference.
    right_press(300, 340);
    // A right press is recorded as 2 and a left press as 1 in the same field.
    EXPECT_EQ(g.JXPClicktskb, 2);
}

}  // namespace
}  // namespace rd::test
