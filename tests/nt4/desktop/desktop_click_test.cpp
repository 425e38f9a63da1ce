// The NT 4.0 desktop's left press, stage by stage: the Start button, the
// close box and the minimise and maximise boxes, the taskbar band, the modal
// guard, activation and drag, the desktop icons and the deactivation on the
// empty desktop. Every press aims the pointer's tip at what is drawn.
#include <gtest/gtest.h>

#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/desktop.h"
#include "nt4/desktop/desktop_icons.h"
#include "nt4/desktop/desktop_nt4.h"
#include "nt4/desktop/window_frame.h"

namespace rd::test {
namespace {

using DesktopClickNt4 = DesktopNt4;
using List = std::vector<int>;

// Window numbers, as taken by JNT4PROGOPENER and used to index the W31 arrays.
constexpr int kCards = 11, kCalculator = 14, kNotepad = 20, kShutDown = 3;

// The middle of a caption button as drawn, from the window's right edge.
struct CaptionAim {
    // Screen coordinates for the pointer's tip.
    int x, y;
};
// from_right reaches from the window's right edge to the button's left edge, so half a button
// width is added back to land in its middle. For a window at x 200 that is 400 wide, the count
// starts from 600.
CaptionAim caption_button(const Game& g, int w, int from_right) {
    return {.x = g.W31PX[w] + g.W31SX[w] - from_right + kCaptionButtonWNt4 / 2, .y = g.W31PY[w] + kCaptionButtonTopNt4 + 7};
}

TEST_F(DesktopClickNt4, TheStartButtonOpensAndClosesTheStartMenu) {
    const Rect& b = kStartButtonNt4;
    // The same point is pressed twice: the button toggles the menu, so the second press must close
    // what the first opened.
    h.click((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
    EXPECT_EQ(g.global._program, 1);
    h.click((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
    EXPECT_EQ(g.global._program, 0);
}

// Each stage in turn: what a press with the tip there does to the window
// list, the active window and the drag.
TEST_F(DesktopClickNt4, EachStageOfThePressAsATable) {
    // One row of the table: before changes the opened desktop, aim picks the point to press, and
    // the remaining fields are the state expected after the press. The two steps are plain
    // function pointers, so their lambdas cannot capture anything.
    struct Stage {
        const char* what;
        void (*before)(Game& g);
        CaptionAim (*aim)(const Game& g);
        List listed;
        int active;
        int minimised_notepad;
        int maximised_notepad;
        int dragged;
    };
    const auto none = [](Game&) {};
    // Closing also sets the minimised flag, so only the list tells the close row from the minimise
    // row. In the last row, setting window 3 to variant 15 is enough to bring up the shut-down
    // dialog; the press is the one that activates the cards a few rows earlier, but here Notepad
    // stays active. A drag value of -1 means nothing is being dragged.
    const Stage stages[] = {
        {"close box", none, [](const Game& g) { return caption_button(g, kNotepad, kCloseFromRightNt4); },
         {kCards, kCalculator}, kCalculator, 1, 0, -1},
        {"minimise box", none, [](const Game& g) { return caption_button(g, kNotepad, kMinimiseFromRightNt4); },
         {kCards, kCalculator, kNotepad}, kCalculator, 1, 0, -1},
        {"maximise box", none, [](const Game& g) { return caption_button(g, kNotepad, kMaximiseFromRightNt4); },
         {kCards, kCalculator, kNotepad}, kNotepad, 0, 1, -1},
        {"restore box of a maximised window", [](Game& g) { JNT4PROGCLOSER(g, kNotepad, kMaximise); },
         [](const Game& g) { return caption_button(g, kNotepad, kMaximiseFromRightNt4); },
         {kCards, kCalculator, kNotepad}, kNotepad, 0, 0, -1},
        {"title bar starts a drag", none, [](const Game& g) { return CaptionAim{g.W31PX[kNotepad] + 60, g.W31PY[kNotepad] + 10}; },
         {kCards, kCalculator, kNotepad}, kNotepad, 0, 0, kNotepad},
        {"a maximised window does not drag", [](Game& g) { JNT4PROGCLOSER(g, kNotepad, kMaximise); },
         [](const Game& g) { return CaptionAim{g.W31PX[kNotepad] + 60, g.W31PY[kNotepad] + 10}; },
         {kCards, kCalculator, kNotepad}, kNotepad, 0, 1, -1},
        {"an inactive window is activated, not dragged", none,
         [](const Game& g) { return CaptionAim{g.W31PX[kCards] + 60, g.W31PY[kCards] + 10}; },
         {kCards, kCalculator, kNotepad}, kCards, 0, 0, -1},
        {"the empty desktop deactivates", none, [](const Game&) { return CaptionAim{400, 560}; },
         {kCards, kCalculator, kNotepad}, -1, 0, 0, -1},
        {"the shut-down dialog holds activation", [](Game& g) { g.MULTIP[kShutDown].set(15.0); },
         [](const Game& g) { return CaptionAim{g.W31PX[kCards] + 60, g.W31PY[kCards] + 10}; },
         {kCards, kCalculator, kNotepad}, kNotepad, 0, 0, -1},
    };
    for (const Stage& s : stages) {
        Harness fresh;
        boot_nt4_desktop(fresh);
        Game& f = fresh.g;
        f.W31PX[kCards] = 10, f.W31PY[kCards] = 10, f.W31SX[kCards] = 300, f.W31SY[kCards] = 200;
        // Only the position is set. At its reset size of 276 by 272 the calculator reaches down to
        // y 292 and lies under Notepad's top right corner, so presses on Notepad's caption buttons
        // also check that the front window gets them.
        f.W31PX[kCalculator] = 500, f.W31PY[kCalculator] = 20;
        f.W31PX[kNotepad] = 200, f.W31PY[kNotepad] = 250, f.W31SX[kNotepad] = 400, f.W31SY[kNotepad] = 250;
        // The opening order matters: it gives the expected list order and leaves Notepad, opened
        // last, in front and active.
        for (int w : {kCards, kCalculator, kNotepad}) JNT4PROGOPENER(f, w);
        s.before(f);
        fresh.frame();
        // Aimed only after the row's setup and a frame, so a maximised window is pressed where it
        // now stands and not where it was opened.
        const CaptionAim a = s.aim(f);
        fresh.click(a.x, a.y);
        EXPECT_EQ(listed_windows(f.PROGACTIVITY), s.listed) << s.what;
        EXPECT_EQ(f.JXPWactive, s.active) << s.what;
        EXPECT_EQ(f.W31MZ[kNotepad], s.minimised_notepad) << s.what;
        EXPECT_EQ(f.W31MX[kNotepad], s.maximised_notepad) << s.what;
        EXPECT_EQ(f.J31MOV, s.dragged) << s.what;
    }
}

TEST_F(DesktopClickNt4, TheNextPressInsideTheDraggedWindowDropsIt) {
    open_at(kNotepad, 200, 250, 400, 250);
    // This press is 60 right of and 10 below the window's corner, on the title bar. Moving the
    // pointer from x 260 to 300 then carries the window 40 along, from 200 to 240.
    h.click(260, 260);
    ASSERT_EQ(g.J31MOV, kNotepad);
    h.move(300, 100);
    EXPECT_EQ(g.W31PX[kNotepad], 240);
    // Worked out from the window's present place, since the window has moved with the pointer and
    // the press must fall inside it.
    h.click(g.W31PX[kNotepad] + 100, g.W31PY[kNotepad] + 100);
    EXPECT_EQ(g.J31MOV, -1);
}

TEST_F(DesktopClickNt4, TheTaskbarButtonsMinimiseAndRestoreTheirWindows) {
    open(kCards);
    open(kNotepad);
    // Both buttons, 121 wide from the layout's first place.
    const int y = kTaskbarNt4.y + kTaskbarNt4.height / 2;
    // Notepad was opened second, so its button starts one button width and one gap after the
    // first; 60 more is about the middle of 121.
    const int notepad_x = kTaskbarNt4.x + 121 + kTaskbarNt4.gap + 60;
    h.click(notepad_x, y);
    h.frame();
    EXPECT_EQ(g.W31MZ[kNotepad], 1);
    h.click(notepad_x, y);
    h.frame();
    EXPECT_EQ(g.W31MZ[kNotepad], 0);
    EXPECT_EQ(g.JXPWactive, kNotepad);
    // The cards are shown but not active, so this press activates them, where the first press on
    // active Notepad's button minimised it.
    h.click(kTaskbarNt4.x + 60, y);
    h.frame();
    EXPECT_EQ(g.JXPWactive, kCards);
}

TEST_F(DesktopClickNt4, AnIconIsSelectedByOnePressAndRunByTheNext) {
    const auto aim = [](int i) {
        const DesktopIconNt4& icon = kDesktopIconsNt4[static_cast<size_t>(i)];
        return std::pair{(icon.x1 + icon.x2) / 2, (icon.y1 + icon.y2) / 2 + 7};
    };
    struct Case {
        int icon;
        int opens;
    };
    // Icon 1 opens window 17, Dial-Up Networking; the other five bring up the run error box.
    for (const Case c : {Case{0, kRunErrorBoxNt4}, Case{1, 17}, Case{2, kRunErrorBoxNt4}, Case{3, kRunErrorBoxNt4},
                         Case{4, kRunErrorBoxNt4}, Case{5, kRunErrorBoxNt4}}) {
        Harness fresh;
        boot_nt4_desktop(fresh);
        const auto [x, y] = aim(c.icon);
        fresh.click(x, y);
        EXPECT_EQ(fresh.g.JXPDESKSEL, c.icon);
        // The first press only selects: no window becomes active until the second, which also
        // clears the selection.
        EXPECT_EQ(fresh.g.JXPWactive, -1);
        fresh.click(x, y);
        EXPECT_EQ(fresh.g.JXPDESKSEL, -1);
        EXPECT_EQ(fresh.g.JXPWactive, c.opens) << c.icon;
    }
}

TEST_F(DesktopClickNt4, APressBesideTheIconsClearsTheSelection) {
    // A point on icon 0. The assertion makes sure there is a selection for the next press to
    // clear.
    h.click(37, 20);
    ASSERT_EQ(g.JXPDESKSEL, 0);
    h.click(400, 300);
    EXPECT_EQ(g.JXPDESKSEL, -1);
}

}  // namespace
}  // namespace rd::test
