// The identity pages: their presses as a table, the boxes answered before the
// page, and the answers the rest of the setup reads.
#include "nt4/setup/identity_pages.h"

#include <gtest/gtest.h>

#include "nt4/setup/opening_pages.h"
#include "support/harness.h"
#include "support/screen_checks.h"

namespace rd::test {

namespace {

// The game reference points into the harness, so the harness must stay declared first. If the
// start fails, the assertion in SetUp keeps the test body from running.
struct IdentityPages : ::testing::Test {
    Harness h;
    Game& g = h.g;

    void SetUp() override { ASSERT_TRUE(h.start("nt4", StartMode::Install)); }
    // Puts the game on a page as if it had just been entered, with the clock and MULTIP[0] at
    // zero. The state is set first and two frames run after it, so the page has already worked on
    // the given values when the caller presses. What multipurposes means depends on the page: the
    // chosen option on the licensing page, but an open error box on the computer name page.
    void at(double step, int choice = 0, int box2 = 0) {
        g.global._fileloader = step;
        g.global._bios_time = 0;
        g.MULTIP[0].set(0.0);
        g.multipurposes = choice;
        g.multipurposes2 = box2;
        g.W31PX[0] = 143, g.W31PY[0] = 121, g.W31SX[0] = 514, g.W31SY[0] = 358;
        h.frames(2);
    }
};

// One press, with the state before it and the state it must leave. The connections are kept in
// mecolor and the server type in JNT4DType. With Per Server chosen, the arrows at x 437 take 3
// connections to 4 or to 2 and stop at 0; with Per Seat they change nothing. Server type 1 skips
// step 10 both ways, 9 to 11 and 11 back to 9, while type 2 goes from 9 to 10. A press that
// changes the step also leaves the choice and the box at 0.
struct PressMove {
    double step;
    int choice, box2, connections, server_type;
    int x, y;
    double to_step;
    int to_choice, to_box2, to_connections;
};

TEST_F(IdentityPages, PressesMoveTheSteps) {
    // Without a name, Next on step 8 would open the error box instead of leading to step 9.
    g.global._userpc = "SERVER1";
    // clang-format off
    const PressMove moves[] = {
        // licensing: Per Server with no connections warns; Per Seat does not
        {.step = 7,  .choice = 0, .box2 = 0, .connections = 0, .server_type = 0, .x = 400, .y = 445, .to_step = 7,  .to_choice = 0, .to_box2 = 1, .to_connections = 0},
        {.step = 7,  .choice = 1, .box2 = 0, .connections = 0, .server_type = 0, .x = 400, .y = 445, .to_step = 8,  .to_choice = 0, .to_box2 = 0, .to_connections = 0},
        {.step = 7,  .choice = 0, .box2 = 0, .connections = 5, .server_type = 0, .x = 400, .y = 445, .to_step = 8,  .to_choice = 0, .to_box2 = 0, .to_connections = 5},
        {.step = 7,  .choice = 0, .box2 = 1, .connections = 0, .server_type = 0, .x = 375, .y = 338, .to_step = 8,  .to_choice = 0, .to_box2 = 0, .to_connections = 0},
        {.step = 7,  .choice = 0, .box2 = 1, .connections = 0, .server_type = 0, .x = 420, .y = 338, .to_step = 7,  .to_choice = 0, .to_box2 = 0, .to_connections = 0},
        {.step = 7,  .choice = 0, .box2 = 1, .connections = 0, .server_type = 0, .x = 330, .y = 445, .to_step = 7,  .to_choice = 0, .to_box2 = 1, .to_connections = 0},
        {.step = 7,  .choice = 0, .box2 = 0, .connections = 0, .server_type = 0, .x = 330, .y = 445, .to_step = 5,  .to_choice = 0, .to_box2 = 0, .to_connections = 0},
        {.step = 7,  .choice = 0, .box2 = 0, .connections = 0, .server_type = 0, .x = 330, .y = 293, .to_step = 7,  .to_choice = 1, .to_box2 = 0, .to_connections = 0},
        {.step = 7,  .choice = 0, .box2 = 0, .connections = 3, .server_type = 0, .x = 437, .y = 231, .to_step = 7,  .to_choice = 0, .to_box2 = 0, .to_connections = 4},
        {.step = 7,  .choice = 0, .box2 = 0, .connections = 3, .server_type = 0, .x = 437, .y = 240, .to_step = 7,  .to_choice = 0, .to_box2 = 0, .to_connections = 2},
        {.step = 7,  .choice = 0, .box2 = 0, .connections = 0, .server_type = 0, .x = 437, .y = 240, .to_step = 7,  .to_choice = 0, .to_box2 = 0, .to_connections = 0},
        {.step = 7,  .choice = 1, .box2 = 0, .connections = 3, .server_type = 0, .x = 437, .y = 231, .to_step = 7,  .to_choice = 1, .to_box2 = 0, .to_connections = 3},
        // computer name, server type, password, repair disk
        {.step = 8,  .choice = 0, .box2 = 0, .connections = 0, .server_type = 0, .x = 400, .y = 445, .to_step = 9,  .to_choice = 0, .to_box2 = 0, .to_connections = 0},
        {.step = 8,  .choice = 0, .box2 = 0, .connections = 0, .server_type = 0, .x = 330, .y = 445, .to_step = 7,  .to_choice = 0, .to_box2 = 0, .to_connections = 0},
        {.step = 9,  .choice = 1, .box2 = 0, .connections = 0, .server_type = 1, .x = 400, .y = 445, .to_step = 11, .to_choice = 0, .to_box2 = 0, .to_connections = 0},
        {.step = 9,  .choice = 2, .box2 = 0, .connections = 0, .server_type = 2, .x = 400, .y = 445, .to_step = 10, .to_choice = 0, .to_box2 = 0, .to_connections = 0},
        {.step = 9,  .choice = 2, .box2 = 0, .connections = 0, .server_type = 2, .x = 330, .y = 445, .to_step = 8,  .to_choice = 0, .to_box2 = 0, .to_connections = 0},
        {.step = 9,  .choice = 0, .box2 = 0, .connections = 0, .server_type = 0, .x = 330, .y = 255, .to_step = 9,  .to_choice = 1, .to_box2 = 0, .to_connections = 0},
        {.step = 10, .choice = 0, .box2 = 0, .connections = 0, .server_type = 0, .x = 400, .y = 445, .to_step = 11, .to_choice = 0, .to_box2 = 0, .to_connections = 0},
        {.step = 10, .choice = 0, .box2 = 0, .connections = 0, .server_type = 0, .x = 330, .y = 445, .to_step = 9,  .to_choice = 0, .to_box2 = 0, .to_connections = 0},
        {.step = 11, .choice = 0, .box2 = 0, .connections = 0, .server_type = 1, .x = 330, .y = 445, .to_step = 9,  .to_choice = 0, .to_box2 = 0, .to_connections = 0},
        {.step = 11, .choice = 0, .box2 = 0, .connections = 0, .server_type = 0, .x = 330, .y = 367, .to_step = 11, .to_choice = 1, .to_box2 = 0, .to_connections = 0},
        {.step = 11, .choice = 1, .box2 = 0, .connections = 0, .server_type = 0, .x = 400, .y = 445, .to_step = 12, .to_choice = 0, .to_box2 = 0, .to_connections = 0},
    };
    // clang-format on
    for (const PressMove& m : moves) {
        // These two are set before at(), because the frames it runs already use them. Step 9 takes
        // the server type from the choice, so its rows give both the same number.
        g.mecolor = m.connections;
        g.JNT4DType = m.server_type;
        at(m.step, m.choice, m.box2);
        h.press(m.x, m.y);
        EXPECT_EQ(g.global._fileloader, m.to_step) << m.step << " " << m.x << "," << m.y;
        EXPECT_EQ(g.multipurposes, m.to_choice) << m.step << " " << m.x << "," << m.y;
        EXPECT_EQ(g.multipurposes2, m.to_box2) << m.step << " " << m.x << "," << m.y;
        EXPECT_EQ(g.mecolor, m.to_connections) << m.step << " " << m.x << "," << m.y;
    }
}

TEST_F(IdentityPages, AnEmptyComputerNameAsksForOne) {
    g.global._userpc = "";
    at(8);
    h.press(400, 445);
    EXPECT_EQ(g.multipurposes, 1);
    // MULTIP[1] tells which box is open, while multipurposes only tells that one is.
    EXPECT_EQ(g.MULTIP[1].num(), kNoComputerNameBox);
    h.press(400, 445);  // the page under the box does not answer
    EXPECT_EQ(g.global._fileloader, 8);
    h.press(399, 324);
    EXPECT_EQ(g.multipurposes, 0);
    // Nothing is pressed between closing the box and typing, so the name field must have the focus
    // again by itself.
    h.type("SERVER1");
    h.press(400, 445);
    EXPECT_EQ(g.global._fileloader, 9);
    EXPECT_EQ(g.global._userpc, "SERVER1");
}

TEST_F(IdentityPages, EachErrorBoxShowsTheStopSign) {
    struct Case {
        double step;
        int box;
    };
    // Both names are emptied so that Next on steps 5 and 8 has an error to report.
    g.global._username = g.global._userpc = "";
    for (const Case c : {Case{5, kNameErrorBox}, Case{8, kNoComputerNameBox}, Case{10, kPasswordsDifferBox}}) {
        at(c.step);
        // Two empty passwords would be accepted, so the first field gets text and the second stays
        // empty.
        if (c.step == 10) h.type("abc");
        h.press(400, 445);
        // The box needs a frame to be drawn before its picture can be looked for.
        h.frame();
        ASSERT_EQ(g.MULTIP[1].num(), c.box) << c.step;
        // The sign's place is measured from the corner of window 1, the box's own, so the check
        // holds wherever the box stands.
        EXPECT_TRUE(sprite_shows(g, "J2000devices1", 6, g.W31PX[1] + 13, g.W31PY[1] + 33)) << c.step;
    }
}

TEST_F(IdentityPages, DifferingPasswordsAreAskedAgainAndTwoEmptyOnesPass) {
    at(10);
    h.type("abc");
    // Moves to the second password field; the text before it went to the first, which has the
    // focus when the page opens.
    h.press(450, 401);
    h.type("abd");
    h.press(400, 445);
    EXPECT_EQ(g.MULTIP[1].num(), kPasswordsDifferBox);
    h.press(399, 324);
    // Closing the box empties both fields and gives the first one the focus, so the player starts
    // over.
    EXPECT_EQ(g.global._userpass, "");
    EXPECT_EQ(g.global._userpass2, "");
    EXPECT_EQ(g.tabIndex, 0);
    // The page is not entered anew here: the fields the box has just emptied are equal, and that
    // is enough for Next.
    h.press(400, 445);
    EXPECT_EQ(g.global._fileloader, 11);
}

// No press is needed: the frames that at() runs copy the page's choice into the answer. A test
// that sets JNT4DType or JNT4ED for one of these pages must therefore set the choice to match.
TEST_F(IdentityPages, TheServerTypeAndRepairDiskFollowTheChoice) {
    at(9, 2);
    EXPECT_EQ(g.JNT4DType, 2);
    at(11, 1);
    EXPECT_EQ(g.JNT4ED, 1);
}

}  // namespace
}  // namespace rd::test
