// The XP desktop dispatcher stage by stage: each case lays out windows,
// puts the pointer's tip on a point and presses once through JXPGLOBALCLK,
// then reads what that stage leaves. The last tests press through the frame.
#include "xp/shell/desktop_click.h"

#include "core/hit_test.h"
#include "xp/shell/descriptor.h"
#include "xp/shell/desktop.h"
#include "xp/shell/desktop_xp.h"
#include "xp/shell/left_pane.h"
#include "xp/shell/toolbar.h"
#include "xp/shell/window_frame.h"

namespace rd::test {
namespace {

using DispatcherXp = DesktopXp;

// Presses the mouse at points worked out from window rectangles and caption offsets, and checks
// the window arrays, menu fields and press flags left in Game. The kStages table feeds one test,
// which gives each row a fresh desktop so that no windows or flags carry over from the row before.
// Its checks run straight after the dispatcher, with no frame in between, so a press meant for the
// taskbar, pane or toolbar is seen still waiting in its flag. The other tests draw frames after
// the press and so see the restoring and dragging that follow.
constexpr int kNotepad = 12, kCalculator = 9, kMyDocuments = 1, kMyComputer = 0;
// The default window covers x 100 to 400 and y 60 to 260. Several rows depend on this: a press at
// (20, 300) meets bare desktop, and (40, 100) meets only a window placed further left.
constexpr int kPx = 100, kPy = 60, kSx = 300, kSy = 200;

// Opens w at (x, y), sx x sy, active.
void place(Game& g, int w, int x = kPx, int y = kPy, int sx = kSx, int sy = kSy) {
    // The opener goes first so that the rectangle given here is the one that stands. It also makes
    // w the active window and puts it on top, so the order of place calls is the stacking order:
    // in the rows with two windows, the one placed last covers the other.
    JXPPROGOPENER(g, w);
    g.W31PX[w] = x, g.W31PY[w] = y, g.W31SX[w] = sx, g.W31SY[w] = sy;
}

// A press with the pointer's tip on (x, y).
void press_tip(Game& g, int x, int y) {
    g.global._posX = x;
    // The tip lies kWindowDrop below the stored pointer position, while x needs no shift. A row
    // that presses at 340 + kWindowDrop therefore stores a _posY of exactly 340.
    g.global._posY = y - kWindowDrop;
    JXPGLOBALCLK(g);
}

// arrange runs before a frame is drawn; what a drawing would carry out
// (a press waiting for the taskbar, a window being dragged) is set after it.
struct Stage {
    const char* what;
    // These are plain function pointers, so the lambdas in the table can't capture anything; they
    // work from the Game they are handed and the constants above.
    void (*arrange)(Game& g);
    int x, y;  // the tip
    void (*check)(const Game& g);
    // Null by default, so a row that needs nothing after the frame leaves it out, and the test
    // checks the pointer before calling it.
    void (*after_drawing)(Game& g) = nullptr;
};

// clang-format off
const Stage kStages[] = {
    {"the close box closes the active window",
     [](Game& g) { place(g, kNotepad); },
     kPx + kSx - kCaptionCloseDx + 8, kPy + kCaptionDy + 8,
     [](const Game& g) { EXPECT_EQ(g.W31MZ[kNotepad], 1); EXPECT_EQ(g.JXProgactmax, 0); EXPECT_EQ(g.JXPIGNORE, 0); }},
    {"the minimise box hides the window and keeps it listed",
     [](Game& g) { place(g, kNotepad); },
     kPx + kSx - kCaptionMinDx + 8, kPy + kCaptionDy + 8,
     [](const Game& g) { EXPECT_EQ(g.W31MZ[kNotepad], 1); EXPECT_EQ(g.JXProgactmax, 1); EXPECT_EQ(g.JXPIGNORE, 0); }},
    {"the maximise box fills the screen on the spot and saves the rectangle",
     [](Game& g) { place(g, kNotepad); },
     kPx + kSx - kCaptionMaxDx + 8, kPy + kCaptionDy + 8,
     [](const Game& g) {
         EXPECT_EQ(g.W31MX[kNotepad], 1);
         EXPECT_EQ((Rect::sized(g.W31PX[kNotepad], g.W31PY[kNotepad], g.W31SX[kNotepad], g.W31SY[kNotepad])), kMaximisedXp);
         // The rectangle from before the press, here x 100 and width 300, has to be saved, or a
         // later restore would have nothing to go back to.
         EXPECT_EQ(g.W31TPX[kNotepad], kPx); EXPECT_EQ(g.W31TSX[kNotepad], kSx);
         EXPECT_EQ(g.JXPWactive, kNotepad); EXPECT_EQ(g.JXPIGNORE, 0);
     }},
    {"the maximise box of a maximised window restores the saved rectangle",
     [](Game& g) {
         place(g, kNotepad);
         // Only the flag is set and the placed rectangle stays, so the maximise box is still at
         // the point the row presses. The saved rectangle differs from the placed one on purpose:
         // x 30 and width 250 can then only come from the restore, not from the 100 and 300
         // already there.
         g.W31MX[kNotepad] = 1;
         g.W31TPX[kNotepad] = 30, g.W31TPY[kNotepad] = 40, g.W31TSX[kNotepad] = 250, g.W31TSY[kNotepad] = 150;
     },
     kPx + kSx - kCaptionMaxDx + 8, kPy + kCaptionDy + 8,
     [](const Game& g) { EXPECT_EQ(g.W31MX[kNotepad], 0); EXPECT_EQ(g.W31PX[kNotepad], 30); EXPECT_EQ(g.W31SX[kNotepad], 250); }},
    {"the title-bar icon opens the window menu, and the press still lands in the window",
     [](Game& g) { place(g, kNotepad); },
     kPx + 12, kPy + 12,
     [](const Game& g) {
         EXPECT_EQ(g.JXPOPENMENU, 1000); EXPECT_EQ(g.JXPMWin, kNotepad);
         // The menu hangs from the window's corner, not from the pointer: the press is at (112,
         // 72) and the menu goes to (105, 82).
         EXPECT_EQ(g.JXPMWinX, kPx + 5); EXPECT_EQ(g.JXPMWinY, kPy + 22);
         // JXPIGNORE is 1 here, unlike after the close, minimise and maximise boxes, because the
         // press goes on to the window once the menu is open.
         EXPECT_EQ(g.tick, 0); EXPECT_EQ(g.JXPIGNORE, 1);
     }},
    {"the title-bar icon with the window menu open closes it",
     [](Game& g) { place(g, kNotepad); g.JXPOPENMENU = 1000; },
     kPx + 12, kPy + 12,
     [](const Game& g) { EXPECT_EQ(g.JXPOPENMENU, 0); }},
    {"a window without an icon has no icon box: the press only activates",
     [](Game& g) { place(g, kRunBoxXp); },
     kPx + 12, kPy + 12,
     [](const Game& g) { EXPECT_EQ(g.JXPOPENMENU, 0); EXPECT_EQ(g.JXPIGNORE, 1); }},
    {"the taskbar band records the press for the buttons",
     [](Game& g) { place(g, kNotepad); },
     100, 340 + kWindowDrop,
     [](const Game& g) { EXPECT_EQ(g.JXPClicktskb, 1); EXPECT_EQ(g.JXPIGNORE, 0); EXPECT_EQ(g.JXPWactive, kNotepad); }},
    {"a right press waiting in the band is not overwritten",
     [](Game& g) { place(g, kNotepad); },
     100, 340 + kWindowDrop,
     [](const Game& g) { EXPECT_EQ(g.JXPClicktskb, 2); },
     [](Game& g) { g.JXPClicktskb = 2; }},
    {"a press in the window below activates it",
     [](Game& g) { place(g, kCalculator, 20, 20, 150, 150); place(g, kNotepad); },
     40, 100,
     [](const Game& g) { EXPECT_EQ(g.JXPWactive, kCalculator); EXPECT_EQ(g.JXPIGNORE, 1); }},
    {"the topmost of two windows under the pointer is activated",
     [](Game& g) { place(g, kNotepad); place(g, kCalculator, 150, 100, 150, 150); g.JXPWactive = -1; },
     200, 150,
     [](const Game& g) { EXPECT_EQ(g.JXPWactive, kCalculator); }},
    {"a press on the bare desktop leaves no window active",
     [](Game& g) { place(g, kNotepad); },
     20, 300,
     [](const Game& g) { EXPECT_EQ(g.JXPWactive, -1); EXPECT_EQ(g.JXPIGNORE, 0); }},
    {"a press on the title strip picks the active window up",
     [](Game& g) { place(g, kNotepad); },
     kPx + 100, kPy + 10,
     [](const Game& g) { EXPECT_EQ(g.J31MOV, kNotepad); EXPECT_EQ(g.JXPIGNORE, 1); }},
    {"the next press inside the window drops it",
     [](Game& g) { place(g, kNotepad); g.J31MOV = kNotepad; g.pdright = 5; },
     kPx + 100, kPy + 100,
     [](const Game& g) { EXPECT_EQ(g.J31MOV, -1); EXPECT_EQ(g.pdright, 0); }},
    {"a maximised window is not picked up",
     [](Game& g) { place(g, kNotepad); g.W31MX[kNotepad] = 1; },
     kPx + 100, kPy + 10,
     [](const Game& g) { EXPECT_EQ(g.J31MOV, -1); }},
    {"a press in another window activates it and leaves the first picked up",
     [](Game& g) { place(g, kCalculator, 20, 20, 60, 60); place(g, kNotepad); },
     40, 50,
     [](const Game& g) { EXPECT_EQ(g.JXPWactive, kCalculator); EXPECT_EQ(g.J31MOV, kNotepad); },
     [](Game& g) { g.J31MOV = kNotepad; }},
    {"the window's own handler takes the press: a folder icon is selected",
     [](Game& g) { place(g, kMyDocuments, 0, 0, 300, 325); },
     50, 110,
     [](const Game& g) { EXPECT_TRUE(g.MULTIP2[kMyDocuments].equals(1)); }},
    {"a press on the task pane waits for the pane",
     [](Game& g) { place(g, kMyComputer, 0, 0, 450, 342); },
     60, 200,
     [](const Game& g) { EXPECT_EQ(g.JXPClicknavb, kPanePressXp); EXPECT_EQ(g.JXPIGNORE, 1); }},
    {"a press on the toolbar waits for the toolbar",
     [](Game& g) { place(g, kMyComputer, 0, 0, 450, 342); },
     160, 55,
     [](const Game& g) { EXPECT_EQ(g.JXPClicknavb, kToolbarPressXp); }},
    {"a narrow explorer window records no pane or toolbar press",
     [](Game& g) { place(g, kMyComputer, 0, 0, 300, 342); },
     160, 55,
     [](const Game& g) { EXPECT_EQ(g.JXPClicknavb, 0); }},
    {"the menu pass closes every open level",
     [](Game& g) { place(g, kNotepad); g.JXPOPENMENU = 5; g.JXPOPENMENU2 = 901; g.JXPOPENMENU3 = 903; },
     20, 300,
     [](const Game& g) { EXPECT_EQ(g.JXPOPENMENU, 0); EXPECT_EQ(g.JXPOPENMENU2, 0); EXPECT_EQ(g.JXPOPENMENU3, 0); }},
    {"a press the fixed screens took only resets tick",
     [](Game& g) { place(g, kNotepad); g.tick = 1; g.JXPOPENMENU = 5; },
     kPx + kSx - kCaptionCloseDx + 8, kPy + kCaptionDy + 8,
     [](const Game& g) { EXPECT_EQ(g.tick, 0); EXPECT_EQ(g.JXPOPENMENU, 5); EXPECT_EQ(g.W31MZ[kNotepad], 0); }},
    {"the shared dialog's close box closes it by its variant's code, and the window below takes the press",
     [](Game& g) { place(g, kNotepad, 0, 0, 480, 330); g.MULTIP[kSharedDialogXp].set(4.0); place(g, kSharedDialogXp); },
     kPx + kSx - kCaptionCloseDx + 8, kPy + kCaptionDy + 8,
     [](const Game& g) { EXPECT_EQ(g.W31MZ[kSharedDialogXp], 1); EXPECT_EQ(g.JXPWactive, kNotepad); EXPECT_EQ(g.JXPIGNORE, 1); }},
};
// clang-format on

TEST_F(DispatcherXp, EachStageDoesItsPart) {
    for (const Stage& s : kStages) {
        // The checks fail inside lambdas up in the table, so the trace is what tells which row was
        // running.
        SCOPED_TRACE(s.what);
        Harness fresh;
        // A failed assertion leaves the whole test, so the remaining rows do not run if the
        // desktop is not reached.
        ASSERT_TRUE(reach_xp_desktop(fresh));
        s.arrange(fresh.g);
        fresh.frame();
        // This has to come between the frame and the press. Set any earlier, a waiting taskbar
        // press of 2 would be used up by the drawing, and the row could not show that the
        // dispatcher leaves it alone.
        if (s.after_drawing) s.after_drawing(fresh.g);
        press_tip(fresh.g, s.x, s.y);
        s.check(fresh.g);
    }
}

// Through the frame: the taskbar button restores what its window's
// minimise box hid, and a picked-up window follows the pointer.
TEST_F(DispatcherXp, MinimisedWindowsComeBackFromTheirTaskbarButton) {
    place(g, kNotepad);
    h.frame();
    h.click(kPx + kSx - kCaptionMinDx + 8, kPy + kCaptionDy + 8);
    // Without this stop, a window that was never hidden would pass the restore check below.
    ASSERT_EQ(g.W31MZ[kNotepad], 1);
    // Notepad is the only window this test opens, so a point near the left end of the taskbar
    // strip falls on its button.
    h.click(kTaskbarXp.x + 20, kTaskbarXp.y + 10);
    EXPECT_EQ(g.W31MZ[kNotepad], 0);
    EXPECT_EQ(g.JXPWactive, kNotepad);
}

// The shared dialog's close box over the title strip of the window below:
// that window is activated and takes the press, but is not picked up.
TEST_F(DispatcherXp, APressThatClosesTheSharedDialogPicksNothingUp) {
    for (double variant : {4.0, 12.0}) {  // a folder's dialog, Solitaire's Options
        SCOPED_TRACE(variant);
        Harness fresh;
        ASSERT_TRUE(reach_xp_desktop(fresh));
        Game& f = fresh.g;
        // Notepad shares the dialog's top edge at y 60 and is wider, from x 0 to 480, so its title
        // strip runs right behind the dialog's close box. That is the spot where one press could
        // both close the dialog and pick Notepad up.
        place(f, kNotepad, 0, kPy, 480, 250);
        f.MULTIP[kSharedDialogXp].set(variant);
        place(f, kSharedDialogXp);
        fresh.frame();
        fresh.click(kPx + kSx - kCaptionCloseDx + 8, kPy + kCaptionDy + 8);
        ASSERT_EQ(f.W31MZ[kSharedDialogXp], 1);
        EXPECT_EQ(f.JXPWactive, kNotepad);
        EXPECT_EQ(f.J31MOV, -1);
        // J31MOV alone would not show a drag that starts later, so the pointer is moved and a
        // frame drawn; a held window would leave (0, 60).
        fresh.move(kPx + 50, kPy + 100);
        fresh.frame();
        EXPECT_EQ(f.W31PX[kNotepad], 0);
        EXPECT_EQ(f.W31PY[kNotepad], kPy);
    }
}

TEST_F(DispatcherXp, APickedUpWindowFollowsThePointerUntilDropped) {
    place(g, kNotepad);
    h.frame();
    h.click(kPx + 100, kPy + 10);
    // The move sets the stored position, hence the subtraction, while the click takes the tip. The
    // tip goes from (200, 70) to (250, 100), so the window moves by 50 and 30, from (100, 60) to
    // (150, 90).
    h.move(kPx + 150, kPy + 40 - kWindowDrop);
    h.frame();
    EXPECT_EQ(g.W31PX[kNotepad], kPx + 50);
    EXPECT_EQ(g.W31PY[kNotepad], kPy + 30);
    // This point is again 100 right and 10 down in the moved window, on its title strip, so the
    // press must drop the held window and not pick it up afresh.
    h.click(kPx + 150, kPy + 40);
    // A window still held would follow the pointer to the far corner in the next frame, so an
    // unchanged x proves the drop.
    h.move(20, 20);
    h.frame();
    EXPECT_EQ(g.W31PX[kNotepad], kPx + 50);
}

}  // namespace
}  // namespace rd::test
