// The XP taskbar buttons through the frame function: the look, the pending
// press resolved in the same draw pass, and the tooltip's arming.
#include "xp/shell/taskbar_button.h"

#include "core/window_lifecycle.h"
#include "core/window_menu.h"
#include "xp/shell/descriptor.h"
#include "xp/shell/desktop.h"
#include "xp/shell/desktop_xp.h"

namespace rd::test {
namespace {

using TaskbarXp = DesktopXp;

constexpr int kCalculator = 9, kNotepad = 12, kPaint = 17;

// The middle of slot i's button as the pointer must be put for it (raw).
struct Aim {
    int x, y;
};
Aim button_centre(int slot, int count) {
    const int width = taskbar_button_width(kTaskbarXp, count);
    return {kTaskbarXp.x + slot * (width + kTaskbarXp.gap) + width / 2, kTaskbarXp.y + kTaskbarXp.height / 2 - 7};
}

TEST_F(TaskbarXp, APendingLeftPressMinimisesTheActiveWindowAndRestoresAnother) {
    for (int w : {kCalculator, kNotepad}) JXPPROGOPENER(g, w);
    const Aim notepad = button_centre(1, 2), calculator = button_centre(0, 2);
    struct Step { Aim at; int active; int notepad_hidden; };
    const Step steps[] = {
        {notepad, kCalculator, 1},     // the active window's button minimises it
        {notepad, kNotepad, 0},        // again: restored and active
        {calculator, kCalculator, 0},  // a shown window that is not active: activated
    };
    for (const Step& s : steps) {
        h.move(s.at.x, s.at.y);
        g.JXPClicktskb = 1;
        h.frame();
        EXPECT_EQ(g.JXPClicktskb, 0);
        EXPECT_EQ(g.JXPWactive, s.active);
        EXPECT_EQ(g.W31MZ[kNotepad], s.notepad_hidden);
    }
}

TEST_F(TaskbarXp, APendingPressBesideTheButtonsIsDroppedByTheLast) {
    for (int w : {kCalculator, kNotepad}) JXPPROGOPENER(g, w);
    h.move(395, button_centre(0, 2).y);
    g.JXPClicktskb = 1;
    h.frame();
    EXPECT_EQ(g.JXPClicktskb, 0);
    EXPECT_EQ(g.JXPWactive, kNotepad);
    EXPECT_EQ(g.W31MZ[kNotepad], 0);
}

TEST_F(TaskbarXp, APendingRightPressTogglesTheWindowMenuOrTheTaskbarMenu) {
    for (int w : {kCalculator, kNotepad, kPaint}) JXPPROGOPENER(g, w);
    const Aim first = button_centre(0, 3), third = button_centre(2, 3);
    struct Step { Aim at; int menu; int window; int dy; };
    const Step steps[] = {
        {first, kWindowMenu, kCalculator, 80},
        {third, 0, kPaint, 80},               // the toggle does not look at the window
        {{395, first.y}, kTaskbarMenu, kPaint, 117},
        {{395, first.y}, 0, kPaint, 117},
    };
    for (const Step& s : steps) {
        h.move(s.at.x, s.at.y);
        g.JXPClicktskb = 2;
        h.frame();
        EXPECT_EQ(g.JXPClicktskb, 0);
        EXPECT_EQ(g.JXPOPENMENU, s.menu);
        EXPECT_EQ(g.JXPMWin, s.window);
        EXPECT_EQ(g.JXPMWinX, s.at.x);
        EXPECT_EQ(g.JXPMWinY, s.at.y - s.dy);
    }
}

TEST_F(TaskbarXp, TheTooltipShowsTheWholeTitleOverAButtonThatIsNotActive) {
    g.MULTIP[kMediaPlayerXp].set(0.0);
    for (int w : {kMediaPlayerXp, kCalculator}) JXPPROGOPENER(g, w);
    const Aim player = button_centre(0, 2), calculator = button_centre(1, 2);
    h.move(calculator.x, calculator.y);
    EXPECT_EQ(g.nvdrwttvar, 0);  // the active window's button arms none
    h.move(player.x, player.y);
    EXPECT_EQ(g.nvdrwttvar, 1);
    EXPECT_EQ(g.nvdrwttxt, "Windows Media Player 9 Series");
    EXPECT_EQ(g.nvdrwttpx, player.x);
    EXPECT_EQ(g.nvdrwttpy, player.y - 15);
    // Moving over the same button and back keeps the box where it first showed.
    h.move(player.x + 10, player.y);
    h.move(calculator.x, calculator.y);
    h.move(player.x - 5, player.y);
    EXPECT_EQ(g.nvdrwttpx, player.x);
}

TEST_F(TaskbarXp, ALinkArmsTheTooltipBesideThePointerOnceForItsText) {
    g.global._posX = 100, g.global._posY = 50;
    JXPNVTT(g, "View system information");
    EXPECT_EQ(g.nvdrwttvar, 1);
    EXPECT_EQ(g.nvdrwttpx, 120);
    EXPECT_EQ(g.nvdrwttpy, 43);
    g.global._posX = 140;
    JXPNVTT(g, "View system information");
    EXPECT_EQ(g.nvdrwttpx, 120);
    JXPNVTT(g, "Add or remove programs");
    EXPECT_EQ(g.nvdrwttpx, 160);
}

TEST_F(TaskbarXp, TheButtonsLookFollowsActiveAndHover) {
    for (int w : {kCalculator, kNotepad}) JXPPROGOPENER(g, w);
    h.move(10, 10);
    const int width = taskbar_button_width(kTaskbarXp, 2);
    const int second = kTaskbarXp.x + width + kTaskbarXp.gap;
    // Each row of a look is one colour inside its edge; read past the caption.
    const auto look = [&](int frame) { return colour_at(*g.sprites.frame("JXPstatusbarapp1", frame, g.fonts), 60, 10); };
    EXPECT_EQ(colour(kTaskbarXp.x + width - 4, kTaskbarXp.y + 10), look(2));
    EXPECT_EQ(colour(second + width - 4, kTaskbarXp.y + 10), look(0));
    h.move(second + width - 4, kTaskbarXp.y + 10 - 7);
    EXPECT_EQ(colour(second + width - 6, kTaskbarXp.y + 4), colour_at(*g.sprites.frame("JXPstatusbarapp1", 1, g.fonts), 60, 4));
}

}  // namespace
}  // namespace rd::test
