// The setup wizard's timed pages by frames, and what the page table offers
// the player on each page.
#include "w2k/setup/page_table.h"

#include <gtest/gtest.h>

#include "core/game.h"

namespace rd {
namespace {

// Draws of the page at `step` (from a count of 0) until the step changes, up to `limit`.
int draws_until_it_moves(Game& g, int step, int limit = 10000) {
    g.global._fileloader = step;
    g.multipurposes = 0;
    // Counts from 1 so that the draw that changes the step is included: a page that moves on its
    // first draw gives 1.
    for (int n = 1; n <= limit; ++n) {
        run_timed_page(g);
        if (g.global._fileloader != step) return n;
    }
    // No expected count is negative, so a page that never moves fails the comparison instead of
    // looping for ever.
    return -1;
}

TEST(PageTable2000, TimedPagesMoveOnTheDrawAfterTheirDuration) {
    struct Case {
        int step, draws, to;
    };
    // The counts are one above the duration: step 4 stays for 900 draws and moves on the 901st.
    // Step 10 goes straight to 13, as 11 and 12 have no page.
    for (const Case& c : {Case{4, 901, 5}, Case{10, 801, 13}, Case{13, 151, 14}, Case{14, 1501, 15}}) {
        Game g(1);
        EXPECT_EQ(draws_until_it_moves(g, c.step), c.draws) << c.step;
        EXPECT_EQ(g.global._fileloader, c.to) << c.step;
        // The next timed page counts with the same field, so a value left here would shorten it.
        EXPECT_EQ(g.multipurposes, 0) << c.step;
    }
}

TEST(PageTable2000, TheFinalTasksRunInTurnAndThePageLastsFourFramesMoreThanTheirSum) {
    Game g(1);
    g.global._fileloader = 14;
    // Stands for 1500 draws already made, so the single call below is the 1501st, which leaves
    // step 14.
    g.multipurposes = 1500;
    run_timed_page(g);  // the components page ends
    ASSERT_EQ(g.global._fileloader, 15);
    EXPECT_EQ(g.mecolor, 800);
    EXPECT_EQ(g.multipurposes2, 0);
    int sum = 0;
    for (const FinalTask& t : final_tasks()) sum += t.duration;
    int draws = 0, task_changes = 0, last_task = 0;
    while (g.global._fileloader == 15 && draws < 10000) {
        run_timed_page(g);
        ++draws;
        // The move to step 16 sets the task back to 0 within the last pass of the loop, so that
        // change is counted too.
        if (g.multipurposes2 != last_task) ++task_changes, last_task = g.multipurposes2;
    }
    // Four tasks, numbered 0 to 3, add one draw each to the sum of their durations.
    EXPECT_EQ(draws, sum + 4);
    EXPECT_EQ(g.global._fileloader, 16);
    EXPECT_EQ(g.multipurposes, 0);
    EXPECT_EQ(g.multipurposes2, 0);
    EXPECT_EQ(task_changes, 4);  // 1, 2, 3, then back to 0 with the move
}

TEST(PageTable2000, PagesThatWaitForThePlayerAndStepsWithoutAPageStandStill) {
    // 4.5 checks that a step between two pages is not cut down to the timed page 4. The counter
    // must stay at 3 as well, so these steps do not even count draws.
    for (const double step : {0.0, 3.0, 5.0, 6.0, 7.0, 8.0, 9.0, 11.0, 12.0, 16.0, 4.5, 17.0}) {
        Game g(1);
        g.global._fileloader = step;
        g.multipurposes = 3;
        run_timed_page(g);
        EXPECT_EQ(g.global._fileloader, step) << step;
        EXPECT_EQ(g.multipurposes, 3) << step;
    }
}

TEST(PageTable2000, TheButtonRowByPage) {
    struct Case {
        int step;
        bool back, next;
    };
    // clang-format off
    for (const Case& c : {Case{3, false, true}, Case{4, false, false}, Case{5, true, true}, Case{6, true, true},
                          Case{8, true, true}, Case{9, true, true}, Case{10, false, false}, Case{13, false, false},
                          Case{14, false, false}, Case{15, false, false}, Case{16, false, true}}) {
        // clang-format on
        const WizardPage* p = wizard_page(c.step);
        // Stops the test here, because the lines below read through the pointer.
        ASSERT_NE(p, nullptr) << c.step;
        EXPECT_EQ(p->back, c.back) << c.step;
        EXPECT_EQ(p->next, c.next) << c.step;
    }
    // Steps without a page give null, so a caller has to test the result before reading back or
    // next.
    for (int step : {7, 11, 12, 17}) EXPECT_EQ(wizard_page(step), nullptr) << step;
}

}  // namespace
}  // namespace rd
