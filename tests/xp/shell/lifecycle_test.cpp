// The XP opener and closer as sequences on a booted desktop.
#include "xp/shell/lifecycle.h"

#include "xp/shell/command_bank.h"
#include "xp/shell/descriptor.h"
#include "xp/shell/desktop_xp.h"

namespace rd::test {
namespace {

using XpLifecycle = DesktopXp;
using List = std::vector<int>;

constexpr int kMines = 7, kCalculator = 9, kNotepad = 12, kTour = 27, kPaint = 17;

// Opening Solitaire again changes only which window is active: both lists keep their order and the
// count stays at 3, with no second entry.
TEST_F(XpLifecycle, ReopeningAnOpenWindowOnlyShowsAndActivatesIt) {
    for (int w : {kSolitaireXp, kCalculator, kNotepad}) JXPPROGOPENER(g, w);
    JXPPROGOPENER(g, kSolitaireXp);
    EXPECT_EQ(listed(), (List{kSolitaireXp, kCalculator, kNotepad}));
    EXPECT_EQ(slots(), (List{kSolitaireXp, kCalculator, kNotepad}));
    EXPECT_EQ(g.JXProgactmax, 3);
    EXPECT_EQ(g.JXPWactive, kSolitaireXp);
}

TEST_F(XpLifecycle, TheNextActiveWindowIsOneCandidateOnly) {
    struct Case {
        const char* what;
        int closed;
        bool minimise_middle_first;
        int previous;
        int active;
    };
    // The windows are opened as Solitaire, Notepad, Calculator. A window named in JXPWprevious is
    // taken first; otherwise the newest one left in the list is the only candidate. If that one is
    // minimised the search ends with -1 and does not go on to Solitaire.
    const Case cases[] = {
        {"closing the newest activates the one below", kCalculator, false, -1, kNotepad},
        {"the one below minimised: none, though Solitaire is shown", kCalculator, true, -1, -1},
        {"closing another activates the newest", kSolitaireXp, false, -1, kCalculator},
        {"the window asked for comes first", kCalculator, false, kSolitaireXp, kSolitaireXp},
    };
    for (const Case& c : cases) {
        Harness fresh;
        ASSERT_TRUE(fresh.start("xp", StartMode::Boot));
        Game& f = fresh.g;
        for (int w : {kSolitaireXp, kNotepad, kCalculator}) JXPPROGOPENER(f, w);
        if (c.minimise_middle_first) {
            JXPPROGCLOSER(f, kNotepad, kMinimise);
            // Calculator is opened again so that it is the active window when it closes, whatever
            // minimising Notepad did to the order of activity.
            JXPPROGOPENER(f, kCalculator);
        }
        f.JXPWprevious = c.previous;
        JXPPROGCLOSER(f, c.closed, kClose);
        EXPECT_EQ(f.JXPWactive, c.active) << c.what;
        // The request serves one closing only: -1, meaning no request, is back afterwards in every
        // case.
        EXPECT_EQ(f.JXPWprevious, -1) << c.what;
    }
}

TEST_F(XpLifecycle, ClosingTheOnlyWindowLeavesNoneActive) {
    JXPPROGOPENER(g, kCalculator);
    JXPPROGCLOSER(g, kCalculator, kClose);
    EXPECT_EQ(g.JXPWactive, -1);
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(slots().empty());
}

TEST_F(XpLifecycle, MinimiseRestoreMaximiseUnmaximise) {
    JXPPROGOPENER(g, kNotepad);
    JXPPROGCLOSER(g, kNotepad, kMinimise);
    EXPECT_EQ(g.W31MZ[kNotepad], 1);
    // A minimised window is hidden but keeps its slot, unlike a closed one.
    EXPECT_EQ(slots(), (List{kNotepad}));
    JXPPROGCLOSER(g, kNotepad, kRestore);
    EXPECT_EQ(g.W31MZ[kNotepad], 0);
    EXPECT_EQ(g.JXPWactive, kNotepad);

    JXPPROGCLOSER(g, kNotepad, kMaximise);
    EXPECT_EQ(g.W31MX[kNotepad], 1);
    EXPECT_EQ(Rect::sized(g.W31PX[kNotepad], g.W31PY[kNotepad], g.W31SX[kNotepad], g.W31SY[kNotepad]), kMaximisedXp);
    // Maximising again keeps the rectangle saved before the first time.
    JXPPROGCLOSER(g, kNotepad, kMaximise);
    // Had the second maximise saved the rectangle again, it would have saved the maximised one,
    // and this step could not return to 4, 2 and 360 by 238.
    JXPPROGCLOSER(g, kNotepad, kUnmaximise);
    EXPECT_EQ(g.W31MX[kNotepad], 0);
    EXPECT_EQ(Rect::sized(g.W31PX[kNotepad], g.W31PY[kNotepad], g.W31SX[kNotepad], g.W31SY[kNotepad]),
              Rect::sized(4, 2, 360, 238));
}

// Closing touches neither the maximised flag nor the size, so the window comes back 488 wide with
// W31MX still 1.
TEST_F(XpLifecycle, AWindowClosedMaximisedReopensMaximised) {
    JXPPROGOPENER(g, kPaint);
    JXPPROGCLOSER(g, kPaint, kMaximise);
    JXPPROGCLOSER(g, kPaint, kClose);
    JXPPROGOPENER(g, kPaint);
    EXPECT_EQ(g.W31MX[kPaint], 1);
    EXPECT_EQ(g.W31SX[kPaint], 488);
}

// The tour is listed in PROGACTIVITY but takes no slot in J31pmain. Minimised, it keeps its list
// entry, and opening it again must reuse that entry: the count stays 2 rather than growing to 3.
TEST_F(XpLifecycle, AWindowWithoutAButtonMinimisedComesBackIntoItsOldEntry) {
    JXPPROGOPENER(g, kCalculator);
    JXPPROGOPENER(g, kTour);
    JXPPROGCLOSER(g, kTour, kMinimise);
    EXPECT_EQ(g.W31MZ[kTour], 1);
    EXPECT_EQ(slots(), (List{kCalculator}));
    JXPPROGOPENER(g, kTour);
    EXPECT_EQ(listed(), (List{kCalculator, kTour}));
    EXPECT_EQ(g.JXProgactmax, 2);
}

TEST_F(XpLifecycle, EveryCodeOfTheSharedDialogClosesIt) {
    // The closer takes a double, and these codes with a fraction all mean window 14: 14.06 hides
    // the same dialog as 14.
    for (double code : {14.0, 14.01, 14.06, 14.11, 14.12, 14.13}) {
        JXPPROGOPENER(g, kCalculator);
        JXPPROGOPENER(g, kSharedDialogXp);
        JXPPROGCLOSER(g, code, kClose);
        EXPECT_EQ(g.W31MZ[kSharedDialogXp], 1) << code;
        EXPECT_EQ(listed(), (List{kCalculator})) << code;
        EXPECT_EQ(g.JXPWactive, kCalculator) << code;
    }
}

// Even restoring or maximising the owner closes the dialog. The owner itself leaves the list only
// with kClose, so the other four modes expect it still there.
TEST_F(XpLifecycle, SolitaireAndMessengerTakeTheSharedDialogWithThemInEveryMode) {
    for (int owner : {kSolitaireXp, kMessengerXp}) {
        for (int mode : {kClose, kMinimise, kRestore, kMaximise, kUnmaximise}) {
            Harness fresh;
            ASSERT_TRUE(fresh.start("xp", StartMode::Boot));
            Game& f = fresh.g;
            JXPPROGOPENER(f, owner);
            JXPPROGOPENER(f, kSharedDialogXp);
            JXPPROGCLOSER(f, owner, mode);
            EXPECT_EQ(f.W31MZ[kSharedDialogXp], 1) << owner << "/" << mode;
            EXPECT_EQ(listed_windows(f.PROGACTIVITY), mode == kClose ? List{} : List{owner}) << owner << "/" << mode;
        }
    }
}

// After the error box closes, the Run box is shown and active with its text intact, so a mistyped
// name can be corrected.
TEST_F(XpLifecycle, TheRunErrorBoxHandsBackToTheRunBoxAndKeepsItsHiddenEntry) {
    g.MULTIP[kRunBoxXp].set("notepadd");
    JXPMCBANK(g, kCommandRunErrorXp);
    EXPECT_EQ(g.JXPWactive, kRunErrorBoxXp);
    JXPPROGCLOSER(g, kRunErrorBoxXp, kClose);
    EXPECT_EQ(g.W31MZ[kRunErrorBoxXp], 1);
    EXPECT_EQ(g.W31MZ[kRunBoxXp], 0);
    EXPECT_EQ(g.JXPWactive, kRunBoxXp);
    EXPECT_EQ(g.JXPWprevious, -1);
    EXPECT_TRUE(g.MULTIP[kRunBoxXp].equals(std::string("notepadd")));
    // The hidden error box still holds its place ahead of the Run box; a second error has to reuse
    // that entry, as the same list below shows.
    EXPECT_EQ(listed(), (List{kRunErrorBoxXp, kRunBoxXp}));
    JXPMCBANK(g, kCommandRunErrorXp);
    EXPECT_EQ(listed(), (List{kRunErrorBoxXp, kRunBoxXp}));
}

TEST_F(XpLifecycle, ClosingTheWindowInSlotZeroMovesTheOthersUp) {
    for (int w : {kMines, kCalculator, kNotepad, kPaint}) JXPPROGOPENER(g, w);
    JXPPROGCLOSER(g, kMines, kClose);
    // The freed slot 0 is filled by moving the rest up one, in their order, so no gap is left at
    // the front.
    EXPECT_EQ(slots(), (List{kCalculator, kNotepad, kPaint}));
    EXPECT_EQ(listed(), (List{kCalculator, kNotepad, kPaint}));
}

TEST_F(XpLifecycle, AWindowTheFullListsCannotTakeIsRefusedCompletely) {
    // Twenty listed windows, the dialogs among them, leave no room for a
    // window without a button.
    for (int w = 0; w <= 21; ++w)
        if (w != kAboutBoxXp && w != kSharedDialogXp && w != kRunBoxXp) JXPPROGOPENER(g, w);
    // Numbers 0 to 21 are 22 windows, less the three held back: 19. The About box then takes the
    // twentieth and last place.
    ASSERT_EQ(g.JXProgactmax, 19);
    JXPPROGOPENER(g, kAboutBoxXp);
    ASSERT_EQ(g.JXProgactmax, 20);
    JXPPROGOPENER(g, kRunBoxXp);
    // Refused completely means no half-opened window: the Run box stays hidden, the About box
    // stays active and the count stays 20.
    EXPECT_EQ(g.W31MZ[kRunBoxXp], 1);
    EXPECT_EQ(g.JXPWactive, kAboutBoxXp);
    EXPECT_EQ(g.JXProgactmax, 20);
}

TEST_F(XpLifecycle, ANumberNoWindowHasChangesNothing) {
    JXPPROGOPENER(g, kCalculator);
    // One number below the range, one above it, and one with a fraction: 9.5 cut down to 9 would
    // close the Calculator, which is open, so it must be refused and not rounded.
    for (double w : {-1.0, 34.0, 9.5}) {
        JXPPROGCLOSER(g, w, kClose);
        EXPECT_EQ(listed(), (List{kCalculator})) << w;
        EXPECT_EQ(g.JXPWactive, kCalculator) << w;
    }
}

}  // namespace
}  // namespace rd::test
