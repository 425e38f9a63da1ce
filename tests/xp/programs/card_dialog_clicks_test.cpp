// Solitaire's card back and options dialogs: the choices wait until OK, and
// OK deals anew, under the old options, for each option that needs a deal.
#include "xp/programs/card_dialog_clicks.h"

#include "program_window.h"
#include "xp/shell/descriptor.h"

namespace rd::test {
namespace {

// Opens the dialog window as one of its two variants, presses controls at their places and reads
// the pending choices, the standing options and whether the window closed. Choices gather in the
// JXPSOLTMP fields; OK moves them into the options, while Cancel closes the window and leaves them
// pending. Deals are counted through the score, which works because a deal is charged under the
// options that stood before it.
constexpr int kW = kSharedDialogXp;
constexpr int kCardBacks = 11, kOptions = 12;

struct CardDialogClicks : ProgramWindowXp {
    // The variant must be stored before the window opens. W31MZ is 0 while the dialog is open and
    // 1 once closed. A failed ASSERT here ends only this helper, not the calling test.
    void show(int variant) {
        open(kSolitaireXp);
        g.MULTIP[kW].set(static_cast<double>(variant));
        open(kW);
        ASSERT_EQ(g.W31MZ[kW], 0);
    }
    void press_at(int x, int y) {
        aim(kW, x, y);
        press_card_dialog_xp(g, kW);
    }
    // A deal under cumulative Vegas scoring costs $52 more.
    int deals_since(int score) const { return (score - g.JXPSOLSCORE2) / 52; }
};

TEST_F(CardDialogClicks, ABackChosenStaysPendingThroughCancel) {
    struct Case {
        int x, y, back;
    };
    const Case cases[] = {{30, 70, 3}, {240, 70, 8}, {30, 140, 9}, {120, 140, 11}, {240, 140, 14}};
    for (const Case& c : cases) {
        show(kCardBacks);
        press_at(c.x, c.y);
        EXPECT_EQ(g.JXPSOLTMPBCK, c.back) << c.x << "," << c.y;
        press_at(170, 192);  // Cancel
        EXPECT_EQ(g.W31MZ[kW], 1);
        EXPECT_EQ(g.JXPSOLTMPBCK, c.back);
    }
    // Nothing is chosen this time: OK applies back 14, left pending by the last cancelled case, so
    // the order of the cases matters. A pending back of 0 means none.
    show(kCardBacks);
    press_at(96, 192);  // OK, no new choice
    EXPECT_EQ(g.JXPSOLBCK, 14);
    EXPECT_EQ(g.JXPSOLTMPBCK, 0);
    EXPECT_EQ(g.W31MZ[kW], 1);
}

TEST_F(CardDialogClicks, OkDealsOnceForEachChangeThatNeedsADeal) {
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, int>> presses;
        int deals;
    };
    // Standing: draw three, cumulative Vegas, timed, status bar shown.
    const Case cases[] = {
        {"draw mode and scoring", {{50, 44}, {140, 44}}, 2},
        {"draw mode, timer and scoring", {{50, 44}, {50, 95}, {140, 44}}, 3},
        {"the status bar alone", {{50, 114}}, 0},
        {"outline dragging alone", {{50, 133}}, 0},
        {"the draw mode chosen as it stands", {{50, 63}}, 0},
        {"cumulative off", {{140, 118}}, 1},
    };
    for (const Case& c : cases) {
        // OK changes the options, so each case sets them again. Leaving cumulative Vegas still
        // costs $52 a deal, so two deals lower the score by 104, and 104 / 52 = 2.
        g.JXPSOLDCKMO = 0, g.JXPSOLSCOREMO = 3, g.JXPSOLTIMEMO = 1, g.JXPSOLSTATUSB = 1, g.JXPSOLOUTDRAG = 0;
        show(kOptions);
        const int score = g.JXPSOLSCORE2;
        for (auto [x, y] : c.presses) press_at(x, y);
        press_at(70, 161);  // OK
        EXPECT_EQ(deals_since(score), c.deals) << c.what;
        EXPECT_EQ(g.W31MZ[kW], 1) << c.what;
        // Here -1 stands for no pending choice, because 0 is a real setting.
        EXPECT_EQ(g.JXPSOLTMPDCKMO, -1) << c.what;
        EXPECT_EQ(g.JXPSOLTMPSCOREMO, -1) << c.what;
    }
}

TEST_F(CardDialogClicks, TheDealForANewDrawModeIsMadeUnderTheOldOne) {
    g.JXPSOLDCKMO = 0;
    show(kOptions);
    press_at(50, 44);  // Draw one
    press_at(70, 161);
    EXPECT_EQ(g.JXPSOLDCKMO, 1);
    EXPECT_EQ(g.JXPSOLVEGASCLOSE, 3) << "draw three's passes";
}

TEST_F(CardDialogClicks, TogglesStartFromThePendingValueOrTheOption) {
    g.JXPSOLTIMEMO = 1;
    show(kOptions);
    // The first press flips the option's 1 to a pending 0; the second flips that pending 0 back to
    // 1, though the option itself never changed.
    press_at(50, 95);
    EXPECT_EQ(g.JXPSOLTMPTIMEMO, 0);
    press_at(50, 95);
    EXPECT_EQ(g.JXPSOLTMPTIMEMO, 1);
    g.JXPSOLSCOREMO = 1;
    press_at(140, 118);
    EXPECT_EQ(g.JXPSOLTMPSCOREMO, -1) << "cumulative does nothing without Vegas";
    // Vegas is only pending at this point, yet that is enough for the cumulative box to answer.
    press_at(140, 63);
    press_at(140, 118);
    EXPECT_EQ(g.JXPSOLTMPSCOREMO, 3);
    press_at(130, 161);  // Cancel
    EXPECT_EQ(g.W31MZ[kW], 1);
    EXPECT_EQ(g.JXPSOLTMPSCOREMO, 3);
    EXPECT_EQ(g.JXPSOLSCOREMO, 1);
}

}  // namespace
}  // namespace rd::test
