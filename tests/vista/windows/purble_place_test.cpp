// Purble Place's face by drawn frames: the loading count runs only while the
// window is drawn, the game screen comes on the hundredth, and the exit sign
// and the hint's close box answer from the first frame of the wait.
#include "vista/windows/purble_place.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/game.h"
#include "support/harness.h"
#include "vista/booted_vista.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/descriptor.h"
#include "vista/shell/lifecycle.h"
#include "vista/shell/panel_clicks.h"

namespace rd::test {
namespace {

constexpr int kPurble = kPurblePlaceVista;

struct VistaPurblePlace : BootedVista {
    void SetUp() override {
        BootedVista::SetUp();
        JVIMCBANK(g, 44);
        h.move(470, 330);
    }
    // A press with the tip on the centre of a box of the window.
    void press_box(int w, const Rect& box) {
        h.click(g.W31PX[w] + (box.x1 + box.x2) / 2, g.W31PY[w] + (box.y1 + box.y2) / 2);
    }
    // From the menu through "Select Difficulty" and its first row: the
    // frame of that press is the first of the wait.
    void choose_game() {
        press_box(kPurble, kPurbleMiddleChoice);
        ASSERT_EQ(g.MULTIP[kDialogHostVista].inum(), kDialogDifficulty);
        press_box(kDialogHostVista, {8, 56, 263, 92});
        ASSERT_EQ(g.MULTIP[kPurble].inum(), kPurbleGame);
    }
    // The pointer out of the way and the click marks faded (in eleven frames).
    void settle(int frames) {
        h.move(470, 330);
        h.frames(frames - 1);
    }
    // The window's picture area as drawn.
    std::vector<uint32_t> picture() const {
        std::vector<uint32_t> px;
        const Bitmap& s = g.cv.screen();
        for (int y = 60; y < 300; y += 4)
            for (int x = 20; x < 460; x += 4) px.push_back(s.at(g.W31PX[kPurble] + x, g.W31PY[kPurble] + y));
        return px;
    }
};

TEST_F(VistaPurblePlace, TheGameScreenComesOnTheHundredthDrawnFrame) {
    choose_game();
    EXPECT_EQ(g.multipurposes, 1);
    settle(15);
    const std::vector<uint32_t> loading = picture();
    h.frames(kPurbleLoadingFrames - 17);
    EXPECT_EQ(g.multipurposes, kPurbleLoadingFrames - 1);
    EXPECT_EQ(picture(), loading) << "the 99th frame still loads";
    h.frame();
    EXPECT_EQ(g.multipurposes, kPurbleLoadingFrames);
    EXPECT_NE(picture(), loading) << "the 100th shows the game";
    h.frames(5);
    EXPECT_EQ(g.multipurposes, kPurbleLoadingFrames) << "the count stops";
}

TEST_F(VistaPurblePlace, TheWaitStandsStillWhileMinimised) {
    choose_game();
    h.frames(29);
    JVIPROGCLOSER(g, kPurble, 1);
    h.frames(200);
    EXPECT_EQ(g.multipurposes, 30);
    JVIPROGOPENER(g, kPurble);
    h.frames(kPurbleLoadingFrames - 30 - 1);
    EXPECT_EQ(g.multipurposes, kPurbleLoadingFrames - 1);
    h.frame();
    EXPECT_EQ(g.multipurposes, kPurbleLoadingFrames);
}

TEST_F(VistaPurblePlace, TheExitSpotLeavesTheWaitAndAGameAgainWaitsAfresh) {
    choose_game();
    h.frames(40);
    press_box(kPurble, kPurbleGameExit);
    EXPECT_EQ(g.MULTIP[kPurble].inum(), kPurbleMenu);
    EXPECT_EQ(g.multipurposes, 0) << "the menu drawn in the same frame";
    choose_game();
    EXPECT_EQ(g.multipurposes, 1);
}

TEST_F(VistaPurblePlace, AHintClosedDuringTheWaitIsNeverShown) {
    const auto game_screen = [&](bool close_hint) {
        SetUp();
        choose_game();
        if (close_hint) press_box(kPurble, kPurbleHintClose);
        settle(kPurbleLoadingFrames);
        return picture();
    };
    const std::vector<uint32_t> with_hint = game_screen(false);
    EXPECT_EQ(g.MULTIP2[kPurble].inum(), 0);
    const std::vector<uint32_t> without = game_screen(true);
    EXPECT_EQ(g.MULTIP2[kPurble].inum(), kPurbleHintClosed);
    EXPECT_NE(with_hint, without);
    // Back at the menu and in a new game it stays closed.
    press_box(kPurble, kPurbleGameExit);
    choose_game();
    settle(kPurbleLoadingFrames);
    EXPECT_EQ(picture(), without);
}

TEST_F(VistaPurblePlace, CommandFortyFourBringsTheMenuBack) {
    h.frame();
    const std::vector<uint32_t> menu = picture();
    choose_game();
    h.frames(kPurbleLoadingFrames);
    JVIMCBANK(g, 44);
    settle(1);
    EXPECT_EQ(g.MULTIP[kPurble].inum(), kPurbleMenu);
    EXPECT_EQ(picture(), menu);
    // Also after closing it during a game.
    choose_game();
    JVIPROGCLOSER(g, kPurble, 0);
    JVIMCBANK(g, 44);
    settle(11);
    EXPECT_EQ(picture(), menu);
}

}  // namespace
}  // namespace rd::test
