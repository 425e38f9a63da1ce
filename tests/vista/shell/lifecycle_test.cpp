// The Vista opener and closer as sequences after the edition reset.
#include "vista/shell/lifecycle.h"

#include "vista/shell/descriptor.h"
#include "vista/shell/vista_reset.h"

namespace rd::test {
namespace {

using VistaLifecycle = VistaReset;
using List = std::vector<int>;

// Runs the opener and closer on a freshly reset machine and compares the bookkeeping they share.
// That is the window list, the taskbar slots, the hidden flag W31MZ, the maximised flag W31MX, the
// active window and workingdeg. The reset leaves W31MZ at 0 for windows that are not open, so a 0
// there does not prove a window is listed.
constexpr int kComputer = 0, kDocuments = 11, kNotepad = 49, kPaint = 53, kUac = 3;

TEST_F(VistaLifecycle, OpeningListsShowsActivatesAndRemembersTheWindow) {
    for (int w : {kComputer, kUac, kNotepad}) JVIPROGOPENER(g, w);
    // Opening a listed window again activates it but adds no second entry and keeps its place in
    // the list.
    JVIPROGOPENER(g, kComputer);
    EXPECT_EQ(listed(), (List{kComputer, kUac, kNotepad}));
    EXPECT_EQ(slots(), (List{kComputer, kNotepad}));  // the dialog takes no taskbar slot
    EXPECT_EQ(g.JXPWactive, kComputer);
    EXPECT_EQ(g.workingdeg, kComputer);
}

TEST_F(VistaLifecycle, TheNextActiveWindowIsOneCandidateOnly) {
    struct Case {
        const char* what;
        List opened;
        int closed;
        // When set, the second opened window is minimised before the close, which makes the one
        // below the closed window unusable.
        bool minimise_middle_first;
        int previous;
        int active;
    };
    const Case cases[] = {
        {"closing the newest activates the one below", {kComputer, kNotepad, kPaint}, kPaint, false, -1, kNotepad},
        {"the one below minimised: none, though Computer is shown", {kComputer, kNotepad, kPaint}, kPaint, true, -1, -1},
        {"closing another activates the newest", {kComputer, kNotepad, kPaint}, kComputer, false, -1, kPaint},
        {"the window asked for comes first", {kComputer, kNotepad, kPaint}, kPaint, false, kComputer, kComputer},
        {"a full-screen window like any other", {kComputer, kPaint, kMediaCenterVista}, kMediaCenterVista, false, -1, kPaint},
    };
    for (const Case& c : cases) {
        SetUp();
        for (int w : c.opened) JVIPROGOPENER(g, w);
        if (c.minimise_middle_first) {
            JVIPROGCLOSER(g, c.opened[1], kMinimise);
            // Makes the third window active again without moving it in the list, so the close
            // still looks at the minimised window below it.
            JVIPROGOPENER(g, c.opened[2]);
        }
        g.JXPWprevious = c.previous;
        JVIPROGCLOSER(g, c.closed, kClose);
        EXPECT_EQ(g.JXPWactive, c.active) << c.what;
        EXPECT_EQ(g.JXPWprevious, -1) << c.what;
    }
}

TEST_F(VistaLifecycle, ClosingADialogWithoutAButtonLeavesTheSlotsAlone) {
    JVIPROGOPENER(g, kNotepad);
    JVIPROGOPENER(g, kUac);
    JVIPROGCLOSER(g, kUac, kClose);
    EXPECT_EQ(listed(), (List{kNotepad}));
    EXPECT_EQ(slots(), (List{kNotepad}));
    // Closing marks the window hidden, whereas the reset alone leaves this flag at 0.
    EXPECT_EQ(g.W31MZ[kUac], 1);
    EXPECT_EQ(g.JXPWactive, kNotepad);
}

TEST_F(VistaLifecycle, MinimiseRestoreAndMaximiseTwiceKeepTheNormalRectangle) {
    JVIPROGOPENER(g, kNotepad);
    JVIPROGCLOSER(g, kNotepad, kMinimise);
    EXPECT_EQ(g.W31MZ[kNotepad], 1);
    EXPECT_EQ(slots(), (List{kNotepad}));
    JVIPROGCLOSER(g, kNotepad, kRestore);
    EXPECT_EQ(g.W31MZ[kNotepad], 0);
    EXPECT_EQ(g.JXPWactive, kNotepad);

    JVIPROGCLOSER(g, kNotepad, kMaximise);
    EXPECT_EQ(g.W31MX[kNotepad], 1);
    EXPECT_EQ(rect(kNotepad), (std::vector<int>{-5, -3, 488, 349}));
    JVIPROGCLOSER(g, kNotepad, kMinimise);
    // The second maximise must not save the maximised rectangle as the normal one, or the
    // unmaximise below would bring back -5, -3, 488, 349.
    JVIPROGCLOSER(g, kNotepad, kMaximise);  // the window menu's Maximize on the minimised, maximised window
    EXPECT_EQ(g.W31MZ[kNotepad], 0);
    JVIPROGCLOSER(g, kNotepad, kUnmaximise);
    EXPECT_EQ(g.W31MX[kNotepad], 0);
    EXPECT_EQ(rect(kNotepad), (std::vector<int>{0, 0, 360, 256}));
}

TEST_F(VistaLifecycle, FullListsRefuseTheWindowAndChangeOnlyTheRememberedWindow) {
    // Twenty windows with taskbar slots fill both lists.
    const List twenty = {0,  1,  2,  10, 11, 12, 13, 14, 15, 16,
                         17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
    for (int w : twenty) JVIPROGOPENER(g, w);
    ASSERT_EQ(slots(), twenty);
    // The first test shows that kUac takes no taskbar slot, so its refusal comes from the full
    // window list.
    for (int w : {kCalculatorVista, kUac}) {
        // Hidden by hand, since the reset leaves 0 here and a refused opening that showed the
        // window would go unnoticed.
        g.W31MZ[w] = 1;
        const int active = g.JXPWactive;
        JVIPROGOPENER(g, w);
        EXPECT_EQ(g.workingdeg, w);
        EXPECT_EQ(listed(), twenty) << w;
        EXPECT_EQ(slots(), twenty) << w;
        EXPECT_EQ(g.W31MZ[w], 1) << w;
        EXPECT_EQ(g.JXPWactive, active) << w;
    }
}

TEST_F(VistaLifecycle, NumbersOutsideTheWindowsChangeNothing) {
    JVIPROGOPENER(g, kNotepad);
    // Unlike a refusal by full lists, a number outside the windows must not even reach workingdeg.
    g.workingdeg = kNotepad;
    for (int w : {-1, 59, 80, 81}) {
        JVIPROGOPENER(g, w);
        for (int mode : {kClose, kMinimise, kRestore, kMaximise, kUnmaximise}) JVIPROGCLOSER(g, w, mode);
        EXPECT_EQ(g.workingdeg, kNotepad) << w;
        EXPECT_EQ(listed(), (List{kNotepad})) << w;
        EXPECT_EQ(g.JXPWactive, kNotepad) << w;
    }
}

}  // namespace
}  // namespace rd::test
