// The 2000 setup as a player drives it: the wizard's buttons along the page
// order, the greyed buttons and the fields that take nothing, the name page's
// error box, the final tasks' inactive title and Finish.
#include "w2k/setup/setup_flow.h"

#include <gtest/gtest.h>

#include "core/screens/boot_record.h"
#include "core/reset.h"
#include "support/harness.h"
#include "support/pixels.h"
#include "w2k/frame/descriptor.h"
#include "w2k/setup/page_table.h"
#include "w2k/setup/setup_pages.h"
#include "w2k/steps.h"

namespace rd::test {
namespace {

constexpr Rect kPages = Rect::sized(148, 107, 504, 386);
constexpr Rect kErrorBox = Rect::sized(191, 228, 418, 144);

struct Setup2000 : ::testing::Test {
    Harness h;
    Game& g = h.g;

    void SetUp() override {
        ASSERT_TRUE(h.start("2000", StartMode::Install));
        // Past the text mode and the restart: the wizard's wait state ends.
        go_to_step(g, kSetupWaitStep2000);
        g.global._bios_time = kSetupWaitFrames2000 + 1;
        h.frame();
        ASSERT_EQ(g.global._fileloader, kFirstPageStep2000);
    }
    void show(int step) {
        g.global._fileloader = step;
        g.multipurposes = 0;
        h.frame();
    }
    // The pointer's tip on the middle of r, drawn from the origin of box.
    void click_in(const Rect& box, const Rect& r) { h.click(box.x1 + (r.x1 + r.x2) / 2, box.y1 + (r.y1 + r.y2) / 2); }
    void back() { click_in(kPages, kBackButton); }
    void next() { click_in(kPages, kNextButton); }
};

TEST_F(Setup2000, TheWizardTakesItsRectangleAndItsButtonsFollowThePageOrder) {
    EXPECT_EQ(g.W31PX[0], 148);
    EXPECT_EQ(g.W31SX[0], 504);
    EXPECT_EQ(g.W31SY[0], 386);
    struct Move {
        int step;
        bool forward;
        int to;
    };
    // clang-format off
    for (const Move m : {Move{3, true, 4}, Move{5, false, 4}, Move{5, true, 6}, Move{6, false, 5},
                         Move{8, false, 6}, Move{8, true, 9}, Move{9, false, 8}, Move{9, true, 10}}) {
        // clang-format on
        show(m.step);
        g.multipurposes = 37;  // a counter left by another screen
        m.forward ? next() : back();
        EXPECT_EQ(g.global._fileloader, m.to) << m.step << (m.forward ? " Next" : " Back");
        EXPECT_LE(g.multipurposes, 1) << m.step;  // a timed page starts counting afresh
    }
}

TEST(SetupButtons2000, AButtonAnswersOnEveryPageWhereItIsDrawnEnabledAndNowhereElse) {
    for (int step = kFirstPageStep2000; step <= kCompletingStep2000; ++step) {
        const WizardPage* page = wizard_page(step);
        for (const bool forward : {false, true}) {
            const Rect drawn = (forward ? kNextButton : kBackButton).moved(kPages.x1, kPages.y1);
            bool answers = false;
            for (const FixedButton& b : setup_buttons_2000())
                answers |= b.step == step && drawn_place(b.box) == drawn;
            EXPECT_EQ(answers, page && (forward ? page->next : page->back)) << step << (forward ? " Next" : " Back");
        }
    }
}

TEST_F(Setup2000, GreyedButtonsAndFieldsThatTakeNothingChangeNoState) {
    for (const int step : {3, 4, 10, 13, 14, 15, 16}) {
        show(step);
        const double before = g.global._fileloader;
        if (step != 3 && step != 16) next();
        back();
        EXPECT_EQ(g.global._fileloader, before) << step;
    }
    show(kNamePageStep2000);
    h.type("Ann");
    // The organization field and the Customize buttons answer nothing.
    click_in(kPages, Rect::sized(212, 174, 245, 23));
    h.type("x");
    EXPECT_EQ(g.global._username, "Annx");  // what is typed stays the name's
    show(5);
    click_in(kPages, Rect::sized(414, 186, 75, 23));
    click_in(kPages, Rect::sized(414, 302, 75, 23));
    EXPECT_EQ(g.global._fileloader, 5);
}

TEST_F(Setup2000, NextWithoutANameRaisesTheErrorBoxWhichOkAndItsCloseBoxClear) {
    const Rect kClose = Rect::sized(kErrorBox.w() - 21, 5, 16, 14);
    for (const Rect& dismiss : {kErrorOkButton, kClose}) {
        show(kNamePageStep2000);
        g.global._username.clear();
        next();
        h.frame();
        EXPECT_GT(g.multipurposes, 0);
        EXPECT_EQ(g.global._fileloader, kNamePageStep2000);
        EXPECT_EQ(g.JXPWactive, kSmallBox2000);
        EXPECT_EQ(g.MULTIP[kSmallBox2000].num(), kErrorBox2000);
        // Nothing under the box answers, and nothing typed reaches the name.
        h.type("Bo");
        back();
        EXPECT_EQ(g.global._fileloader, kNamePageStep2000);
        EXPECT_EQ(g.global._username, "");
        click_in(kErrorBox, dismiss);
        h.frame();
        EXPECT_EQ(g.multipurposes, 0);
        EXPECT_EQ(g.global._fileloader, kNamePageStep2000);
        EXPECT_EQ(g.JXPWactive, kSetupWindow2000);
    }
    h.type("Ann");
    EXPECT_EQ(g.curdetect, "Ann");  // the name field has the focus again
    next();
    EXPECT_EQ(g.global._fileloader, 8);
}

TEST_F(Setup2000, TheCaretShowsInTheNameFieldOnlyWhileItHasTheFocusAndItsBlinkIsOn) {
    show(kNamePageStep2000);
    g.global._username.clear();
    // Black pixels where the caret of an empty name stands.
    const auto caret_pixels = [&] {
        int n = 0;
        for (int y = kPages.y1 + 148; y < kPages.y1 + 148 + 13; ++y)
            for (int x = kPages.x1 + 214; x < kPages.x1 + 218; ++x) n += colour_at(g.cv.screen(), x, y) == 0;
        return n;
    };
    struct Case {
        int writing_in, blink;
        bool shown;
    };
    for (const Case c : {Case{0, 0, true}, Case{0, 14, false}, Case{1, 0, false}}) {
        g.global._writingin = c.writing_in;
        g._gif = c.blink;  // the frame steps it on by one before the page draws
        h.frame();
        EXPECT_EQ(caret_pixels() > 0, c.shown) << c.writing_in << "/" << c.blink;
    }
}

TEST_F(Setup2000, TheFirstFinalTaskGreysTheTitleAndFinishCompletesTheSetup) {
    show(14);
    g.multipurposes = 1500;
    h.frame();
    ASSERT_EQ(g.global._fileloader, 15);
    h.frame();
    EXPECT_EQ(g.JXPWactive, 2);
    h.frames(801);
    EXPECT_EQ(g.multipurposes2, 1);
    EXPECT_EQ(g.JXPWactive, kSetupWindow2000);

    // A restart before Finish leaves the edition uninstalled.
    reiniciar(g);
    read_boot_record(g);
    EXPECT_EQ(g.global.datos[3], 0);
}

TEST_F(Setup2000, FinishWritesTheSlotAndRestartsIntoTheNetworkWizard) {
    show(kCompletingStep2000);
    next();
    EXPECT_EQ(g.global.datos[3], 1);
    EXPECT_EQ(g.global._fileloader, kLastRestartStep2000);
    h.frames(kRestartFrames2000 + 2);
    EXPECT_EQ(g.global.level, kFirstStartLevel2000);
    EXPECT_EQ(g.global._fileloader, 2);
    EXPECT_EQ(g.JXPWactive, kNetworkWizard2000);
}

}  // namespace
}  // namespace rd::test
