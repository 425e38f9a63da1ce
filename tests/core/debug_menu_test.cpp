#include "core/debug_menu.h"

#include <gtest/gtest.h>

#include "support/harness.h"
#include "support/pixels.h"
#include "support/recording_edition.h"

namespace rd {
namespace {

struct DebugMenu : ::testing::Test {
    test::Harness h;
    void SetUp() override {
        h.start(test::kRecordingEdition, StartMode::Boot);
        place_debug_button(h.g);
        test::calls.clear();
    }
    // Presses with the pointer's visible tip in the middle of a 64 px button.
    void press_button(int x, int y) { h.click(x + 32, y + 32); }
    void open() { press_button(416, 0); }
    size_t buttons() { return h.g.objects.count_of<DebugButton>(); }
    void show_window(const char* answer) {
        open();
        press_button(352, 0);
        ASSERT_TRUE(h.g.prompt.is_open());
        h.key(Key::Backspace);  // the default "0"
        h.type(answer);
        h.key(Key::Enter);
        h.frame();  // the answer is taken up in the next step
    }
};

TEST_F(DebugMenu, OpensIntoEightButtonsAndEveryButtonClosesIt) {
    EXPECT_EQ(buttons(), 1u);
    open();
    EXPECT_EQ(buttons(), 8u);
    EXPECT_FALSE(test::called("fixed click"));  // the press was the menu's
    press_button(416, 256);                     // debug_quit
    EXPECT_EQ(buttons(), 1u);
    EXPECT_EQ(h.g.objects.first_of<DebugButton>()->action(), DebugAction::Open);
}

// The smallest screen the menu runs on is 480 wide: no button's picture or
// label may reach past its edge.
TEST_F(DebugMenu, EveryButtonLiesWholeOnTheScreen) {
    const Bitmap& s = h.g.cv.screen();
    for (DebugAction a : {DebugAction::Open, DebugAction::ShowWindow, DebugAction::Multip1Up, DebugAction::Multip1Down,
                          DebugAction::Multip2Up, DebugAction::Multip2Down, DebugAction::Multip3Up,
                          DebugAction::Multip3Down, DebugAction::Quit}) {
        const DebugButton b(h.g, a);
        EXPECT_GE(b.x, 0) << static_cast<int>(a);
        EXPECT_LE(b.x + b.box_w, s.width()) << static_cast<int>(a);
        EXPECT_LE(b.y + b.box_h, s.height()) << static_cast<int>(a);
    }
}

TEST_F(DebugMenu, ShowsAWindowByNumberAndStepsItsSubStates) {
    Game& g = h.g;
    show_window("5");
    EXPECT_EQ(g.W31MZ[5], 0);
    EXPECT_EQ(g.JXPWactive, 5);
    EXPECT_EQ(g.workingdeg, 5);
    for (int i = 0; i < 2; ++i) {
        open();
        press_button(352, 64);  // fone_add
    }
    open();
    press_button(416, 128);  // ftwo_min
    EXPECT_TRUE(g.MULTIP[5].equals(2));
    EXPECT_TRUE(g.MULTIP2[5].equals(-1));
    EXPECT_EQ(buttons(), 1u);
}

TEST_F(DebugMenu, ThePromptsQuestionStaysInsideItsBox) {
    open();
    press_button(352, 0);
    ASSERT_TRUE(h.g.prompt.is_open());
    h.frame();
    // The prompt: a 220x74 grey box in the middle of the view, the question
    // from 10 px inside its left edge, its field 40 px below its top, over the
    // recording edition's white screen.
    constexpr int kFace = 12632256, kWhite = 16777215;
    const Bitmap& s = h.g.cv.screen();
    const int x = (s.width() - 220) / 2, y = (s.height() - 74) / 2, x2 = x + 219;
    ASSERT_EQ(test::colour_at(s, x + 2, y + 2), kFace);
    int past_the_margin = 0, past_the_box = 0;
    for (int row = y + 2; row < y + 40; ++row) {
        for (int col = x2 - 9; col < x2 - 1; ++col) past_the_margin += test::colour_at(s, col, row) != kFace;
        for (int col = x2 + 1; col < s.width(); ++col) past_the_box += test::colour_at(s, col, row) != kWhite;
    }
    EXPECT_EQ(past_the_margin, 0);
    EXPECT_EQ(past_the_box, 0);
}

TEST_F(DebugMenu, AnAnswerOutsideTheWindowsOrATextEntryChangesNothing) {
    Game& g = h.g;
    g.JXPWactive = -1;
    show_window("81");
    EXPECT_EQ(g.JXPWactive, -1);
    EXPECT_EQ(g.W31MZ[80], 1);
    g.workingdeg = 6;
    g.MULTIP3[6].set("typed");
    open();
    press_button(352, 192);  // fthree_add on a text entry
    EXPECT_TRUE(g.MULTIP3[6].equals(std::string("typed")));
}

TEST_F(DebugMenu, ThePromptTakesAllInputWhileOpen) {
    open();
    press_button(352, 0);
    test::calls.clear();
    h.press(100, 200);
    h.key(Key::Escape);  // cancels: nothing shown
    EXPECT_FALSE(test::called("fixed click"));
    EXPECT_FALSE(test::called("key escape"));
    EXPECT_FALSE(h.g.prompt.is_open());
}

}  // namespace
}  // namespace rd
