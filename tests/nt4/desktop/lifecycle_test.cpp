// The NT 4.0 opener and closer as sequences on a booted desktop.
#include "nt4/desktop/lifecycle.h"

#include "nt4/desktop/desktop_nt4.h"
#include "nt4/desktop/descriptor.h"

namespace rd::test {
namespace {

using Lifecycle = DesktopNt4;
using List = std::vector<int>;

// Window numbers, used as indexes into the per-window arrays. The keys tests write some of them as
// plain 11, 14 and 6.
constexpr int kCards = 11, kCalculator = 14, kNotepad = 20, kHelp = 6, kWelcome = 5;

TEST_F(Lifecycle, ReopeningAnOpenWindowOnlyShowsAndActivatesIt) {
    for (int w : {kCards, kCalculator, kNotepad}) JNT4PROGOPENER(g, w);
    // Cards is the oldest of the three, so a second entry or a move to the end would show in the
    // order as well as in the count.
    JNT4PROGOPENER(g, kCards);
    EXPECT_EQ(listed(), (List{kCards, kCalculator, kNotepad}));
    EXPECT_EQ(slots(), (List{kCards, kCalculator, kNotepad}));
    EXPECT_EQ(g.JXProgactmax, 3);
    EXPECT_EQ(g.JXPWactive, kCards);
}

// The window list and the taskbar slots are kept separately: these two windows enter the first in
// opening order and take nothing in the second.
TEST_F(Lifecycle, WindowsWithoutATaskbarFlagAreListedWithoutASlot) {
    JNT4PROGOPENER(g, kRunBoxNt4);
    JNT4PROGOPENER(g, kWelcome);
    EXPECT_EQ(listed(), (List{kRunBoxNt4, kWelcome}));
    EXPECT_TRUE(slots().empty());
    JNT4PROGCLOSER(g, kRunBoxNt4, kClose);
    EXPECT_EQ(listed(), (List{kWelcome}));
    EXPECT_EQ(g.W31MZ[kRunBoxNt4], 1);
}

// Only the newest other entry is considered. In the third case Notepad is minimised and Cards
// closed: the newest entry left is Notepad, which is hidden, so the result is -1 although
// Calculator is still shown.
TEST_F(Lifecycle, TheNextActiveWindowIsTheNewestOtherEntryWhenShown) {
    struct Case {
        const char* what;
        int closed;
        bool minimise_newest_first;
        int active;
    };
    const Case cases[] = {
        {"closing the newest activates the one below", kNotepad, false, kCalculator},
        {"closing another activates the newest", kCards, false, kNotepad},
        {"the newest minimised: none", kCards, true, -1},
    };
    for (const Case& c : cases) {
        // Each case needs its own desktop, because windows left over from the last one would
        // change which entry is newest.
        Harness fresh;
        boot_nt4_desktop(fresh);
        Game& f = fresh.g;
        for (int w : {kCards, kCalculator, kNotepad}) JNT4PROGOPENER(f, w);
        if (c.minimise_newest_first) JNT4PROGCLOSER(f, kNotepad, kMinimise);
        JNT4PROGCLOSER(f, c.closed, kClose);
        EXPECT_EQ(f.JXPWactive, c.active) << c.what;
    }
}

TEST_F(Lifecycle, ClosingTheOnlyWindowLeavesNoneActive) {
    JNT4PROGOPENER(g, kCalculator);
    JNT4PROGCLOSER(g, kCalculator, kClose);
    EXPECT_EQ(g.JXPWactive, -1);
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(g.JXProgactmax, 0);
}

TEST_F(Lifecycle, MinimisingKeepsSlotAndEntryAndRestoringActivatesAgain) {
    JNT4PROGOPENER(g, kCards);
    JNT4PROGOPENER(g, kCalculator);
    JNT4PROGCLOSER(g, kCalculator, kMinimise);
    // A minimised window has the same 1 here as a closed one; the kept list entry and slot are
    // what tell them apart.
    EXPECT_EQ(g.W31MZ[kCalculator], 1);
    EXPECT_EQ(listed(), (List{kCards, kCalculator}));
    EXPECT_EQ(slots(), (List{kCards, kCalculator}));
    EXPECT_EQ(g.JXPWactive, kCards);
    JNT4PROGCLOSER(g, kCalculator, kRestore);
    EXPECT_EQ(g.W31MZ[kCalculator], 0);
    EXPECT_EQ(g.JXPWactive, kCalculator);
}

TEST_F(Lifecycle, ClosingClearsTheSubStatesSoTheNextOpeningStartsAfresh) {
    JNT4PROGOPENER(g, kCards);
    JNT4PROGOPENER(g, kCalculator);
    // The values are all non-zero and one is a string, so the checks after closing prove that each
    // was reset, its type included.
    g.MULTIP[kCards].set(3.0);
    g.MULTIP2[kCards].set(79.0);  // the focus set-up's marker
    g.MULTIP3[kCards].set(std::string("x"));
    g.W31WC[kCards] = 1;          // the card-back chooser open
    g.MULTIP[kCalculator].set(5.0);
    // Minimising comes first to show that it keeps the sub-states; only the close that follows may
    // clear them.
    JNT4PROGCLOSER(g, kCards, kMinimise);
    EXPECT_TRUE(g.MULTIP2[kCards].equals(79));  // minimising keeps them
    JNT4PROGCLOSER(g, kCards, kClose);
    EXPECT_TRUE(g.MULTIP[kCards].equals(0));
    EXPECT_TRUE(g.MULTIP2[kCards].equals(0));
    EXPECT_TRUE(g.MULTIP3[kCards].equals(0));
    EXPECT_EQ(g.W31WC[kCards], 0);
    // Only its own window changes.
    EXPECT_TRUE(g.MULTIP[kCalculator].equals(5));
    EXPECT_EQ(g.W31MZ[kCalculator], 0);
}

TEST_F(Lifecycle, HidingTheRunErrorBoxBringsTheRunBoxBackActive) {
    for (int mode : {kClose, kMinimise}) {
        Harness fresh;
        boot_nt4_desktop(fresh);
        Game& f = fresh.g;
        // An open Calculator is what the usual rule, the newest other entry, would activate, so
        // the Run box becoming active shows the special case at work.
        JNT4PROGOPENER(f, kCalculator);
        JNT4PROGOPENER(f, kRunErrorBoxNt4);
        // Given a real window so that the -1 expected afterwards proves the value was used up.
        f.JXPWprevious = kCalculator;  // consumed by the Run box's return
        JNT4PROGCLOSER(f, kRunErrorBoxNt4, mode);
        EXPECT_EQ(f.JXPWactive, kRunBoxNt4) << mode;
        EXPECT_EQ(f.W31MZ[kRunBoxNt4], 0) << mode;
        EXPECT_EQ(f.JXPWprevious, -1) << mode;
        // The Run box was never opened here, so its place at the end of the list comes from the
        // closer.
        EXPECT_EQ(listed_windows(f.PROGACTIVITY).back(), kRunBoxNt4) << mode;
    }
}

TEST_F(Lifecycle, AWindowItsOwnerShowedUnlistedClosesWithoutTouchingTheList) {
    JNT4PROGOPENER(g, kCalculator);
    g.MULTIP[kDialogNt4].set(15.0);
    // Made active directly and not through the opener, so the list has no entry for it. The closer
    // then removes nothing, keeps the count at 1 and chooses no next window, which leaves the
    // active number as it was.
    g.JXPWactive = kDialogNt4;  // the shut-down dialog, shown by its owner
    JNT4PROGCLOSER(g, kDialogNt4, kClose);
    EXPECT_EQ(listed(), (List{kCalculator}));
    EXPECT_EQ(g.JXProgactmax, 1);
    EXPECT_EQ(g.JXPWactive, kDialogNt4);
    EXPECT_EQ(g.W31MZ[kDialogNt4], 1);
}

TEST_F(Lifecycle, MaximisingFillsTheScreenAboveTheTaskbarAndAgainKeepsTheSavedRectangle) {
    JNT4PROGOPENER(g, kNotepad);
    // Taken before the first maximise, as the rectangle that the last step has to bring back.
    const Rect before = Rect::sized(g.W31PX[kNotepad], g.W31PY[kNotepad], g.W31SX[kNotepad], g.W31SY[kNotepad]);
    JNT4PROGCLOSER(g, kNotepad, kMaximise);
    JNT4PROGCLOSER(g, kNotepad, kMinimise);
    // The window is still maximised under its minimised state. Saving its rectangle again here
    // would replace the original with the full-screen one, and kUnmaximise could no longer return
    // to it.
    JNT4PROGCLOSER(g, kNotepad, kMaximise);  // offered again on the minimised window
    EXPECT_EQ(g.W31MX[kNotepad], 1);
    const Rect now = Rect::sized(g.W31PX[kNotepad], g.W31PY[kNotepad], g.W31SX[kNotepad], g.W31SY[kNotepad]);
    EXPECT_EQ(now, kMaximisedNt4);
    // Title bar at the top of the screen, the frame's edges beyond its sides and under the taskbar.
    EXPECT_EQ(now.y1 + 3, 0);
    EXPECT_LT(now.x1, 0);
    EXPECT_GT(now.x2, 800);
    EXPECT_GE(now.y2, kTaskbarTopNt4);
    JNT4PROGCLOSER(g, kNotepad, kUnmaximise);
    EXPECT_EQ(Rect::sized(g.W31PX[kNotepad], g.W31PY[kNotepad], g.W31SX[kNotepad], g.W31SY[kNotepad]), before);
    EXPECT_EQ(g.W31MX[kNotepad], 0);
}

TEST_F(Lifecycle, WithEveryTaskbarSlotHeldAFurtherTaskbarWindowIsRefusedOutright) {
    // Twenty taskbar windows of the NT 4.0 table hold every slot.
    int opened = 0;
    // Cards is passed over so that it remains as the one further window to be refused.
    for (int w = kHelp; w <= 30 && opened < 20; ++w) {
        // Loads the window's descriptor into the shared fields, so it must run before XPTOBAR is
        // read for that window.
        JNT4WEXT(g, w);
        if (g.XPTOBAR == 0 || w == kCards) continue;
        JNT4PROGOPENER(g, w);
        ++opened;
    }
    // Without all twenty slots held the opening below would be an ordinary one, so the test stops
    // here if the table gives fewer.
    ASSERT_EQ(slots().size(), 20u);
    const List before = listed();
    const int active = g.JXPWactive;
    // Refusal has to leave no trace: no list entry, the window still hidden, and the active window
    // unchanged.
    JNT4PROGOPENER(g, kCards);
    EXPECT_EQ(listed(), before);
    EXPECT_EQ(g.W31MZ[kCards], 1);
    EXPECT_EQ(g.JXPWactive, active);
}

}  // namespace
}  // namespace rd::test
