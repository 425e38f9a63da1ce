#include "core/debug_menu.h"

#include <gtest/gtest.h>

#include "support/harness.h"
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
    void open() { press_button(448, 0); }
    size_t buttons() { return h.g.objects.count_of<DebugButton>(); }
    void show_window(const char* answer) {
        open();
        press_button(384, 0);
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
    press_button(448, 256);                     // debug_quit
    EXPECT_EQ(buttons(), 1u);
    EXPECT_EQ(h.g.objects.first_of<DebugButton>()->action(), DebugAction::Open);
}

TEST_F(DebugMenu, ShowsAWindowByNumberAndStepsItsSubStates) {
    Game& g = h.g;
    show_window("5");
    EXPECT_EQ(g.W31MZ[5], 0);
    EXPECT_EQ(g.JXPWactive, 5);
    EXPECT_EQ(g.workingdeg, 5);
    for (int i = 0; i < 2; ++i) {
        open();
        press_button(384, 64);  // fone_add
    }
    open();
    press_button(448, 128);  // ftwo_min
    EXPECT_TRUE(g.MULTIP[5].equals(2));
    EXPECT_TRUE(g.MULTIP2[5].equals(-1));
    EXPECT_EQ(buttons(), 1u);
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
    press_button(384, 192);  // fthree_add on a text entry
    EXPECT_TRUE(g.MULTIP3[6].equals(std::string("typed")));
}

TEST_F(DebugMenu, ThePromptTakesAllInputWhileOpen) {
    open();
    press_button(384, 0);
    test::calls.clear();
    h.press(100, 200);
    h.key(Key::Escape);  // cancels: nothing shown
    EXPECT_FALSE(test::called("fixed click"));
    EXPECT_FALSE(test::called("key escape"));
    EXPECT_FALSE(h.g.prompt.is_open());
}

}  // namespace
}  // namespace rd
