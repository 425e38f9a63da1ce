/*
 * Gives the XP setup and welcome pages one raw press at a time and checks where it leads. Each
 * case becomes the state of a new Game through set_up, JXPOLDCLICK handles the press, and the test
 * reads back the page, the choice, the focused field or the clock. No frame runs, so nothing but
 * the press can change them. The level and _fileloader together name the page, while multipurposes
 * is the choice on the welcome pages and the error box's flag on the setup's name page. The
 * handler answers only when the game's ops are XP's, so set_up has to put them in first.
 */
#include "xp/setup/old_click.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/ops.h"

namespace rd {
namespace {

// The state before a press and what it should leave. Rows name their fields, which C++ allows only
// in the order of declaration, and may leave out those with a default. By default the setup name
// is filled in and the account is empty, so a row gets past the name page unless it says
// otherwise.
struct PressCase {
    int level;
    int page;
    int choice;            // multipurposes before the press
    int x, y;              // the raw pointer
    int want_page;
    int want_choice;
    int want_field = 0;    // global._writingin after it
    std::string_view name = "Ann";
    std::string_view account = "";  // userxp[4]
};

// Writes the state straight into the game, so any page can be tested without walking to it. Of the
// accounts it touches only the fifth; the others stay as a new Game has them.
void set_up(Game& g, const PressCase& c) {
    g.ops = kOpsXp;
    g.global.level = c.level;
    g.global._fileloader = c.page;
    g.multipurposes = c.choice;
    g.global._username = std::string(c.name);
    g.userxp[4] = std::string(c.account);
    // Any value but 0 would do: it makes a press that sets the clock back to zero visible.
    g.global._bios_time = 33;
    g.global._posX = c.x;
    g.global._posY = c.y;
}

// On the setup's page 3 a press at x 320 goes on to page 5 and one at 270 to page 4, while 299
// lies between the two buttons and y 313 is below them. With the error box up, Next and Back do
// nothing, and only the box's two closers answer. On welcome page 3 Next needs a choice: with 0 it
// stays, with 2 it goes to page 4 and clears the choice, but Back to page 2 keeps the 2.
TEST(XpPageBoxes, EachBoxLeadsWhereItShould) {
    constexpr int S = kSetupLevelXp, W = kWelcomeLevelXp, E = kNameErrorShown;
    // clang-format off
    const PressCase cases[] = {
        // setup pages: Next and Back, and the row at x 299 that belongs to neither
        {.level = S, .page = 3,  .choice = 0, .x = 320, .y = 305, .want_page = 5,  .want_choice = 0},
        {.level = S, .page = 3,  .choice = 0, .x = 270, .y = 305, .want_page = 4,  .want_choice = 0},
        {.level = S, .page = 3,  .choice = 0, .x = 299, .y = 305, .want_page = 3,  .want_choice = 0},
        {.level = S, .page = 3,  .choice = 0, .x = 320, .y = 313, .want_page = 3,  .want_choice = 0},
        {.level = S, .page = 4,  .choice = 0, .x = 320, .y = 305, .want_page = 3,  .want_choice = 0},
        {.level = S, .page = 4,  .choice = 0, .x = 270, .y = 305, .want_page = 4,  .want_choice = 0},
        {.level = S, .page = 5,  .choice = 0, .x = 320, .y = 305, .want_page = 7,  .want_choice = 0},
        {.level = S, .page = 5,  .choice = 0, .x = 270, .y = 305, .want_page = 3,  .want_choice = 0},
        {.level = S, .page = 5,  .choice = 0, .x = 320, .y = 305, .want_page = 5,  .want_choice = E, .name = ""},
        {.level = S, .page = 5,  .choice = E, .x = 320, .y = 305, .want_page = 5,  .want_choice = E},
        {.level = S, .page = 5,  .choice = E, .x = 270, .y = 305, .want_page = 5,  .want_choice = E},
        {.level = S, .page = 5,  .choice = E, .x = 280, .y = 258, .want_page = 5,  .want_choice = 0},
        {.level = S, .page = 5,  .choice = E, .x = 416, .y = 198, .want_page = 5,  .want_choice = 0},
        {.level = S, .page = 7,  .choice = 0, .x = 320, .y = 305, .want_page = 8,  .want_choice = 0},
        {.level = S, .page = 7,  .choice = 0, .x = 270, .y = 305, .want_page = 5,  .want_choice = 0},
        {.level = S, .page = 8,  .choice = 0, .x = 320, .y = 305, .want_page = 9,  .want_choice = 0},
        {.level = S, .page = 8,  .choice = 0, .x = 270, .y = 305, .want_page = 7,  .want_choice = 0},
        {.level = S, .page = 9,  .choice = 0, .x = 320, .y = 305, .want_page = 9,  .want_choice = 0},
        {.level = S, .page = 10, .choice = 0, .x = 320, .y = 305, .want_page = 11, .want_choice = 0},
        {.level = S, .page = 10, .choice = 0, .x = 270, .y = 305, .want_page = 8,  .want_choice = 0},
        {.level = S, .page = 11, .choice = 0, .x = 320, .y = 305, .want_page = 12, .want_choice = 0},
        {.level = S, .page = 11, .choice = 0, .x = 270, .y = 305, .want_page = 10, .want_choice = 0},
        // welcome pages
        {.level = W, .page = 2,  .choice = 0, .x = 465, .y = 340, .want_page = 3,  .want_choice = 0},
        {.level = W, .page = 3,  .choice = 0, .x = 83,  .y = 134, .want_page = 3,  .want_choice = 1},
        {.level = W, .page = 3,  .choice = 0, .x = 83,  .y = 196, .want_page = 3,  .want_choice = 2},
        {.level = W, .page = 3,  .choice = 0, .x = 465, .y = 340, .want_page = 3,  .want_choice = 0},
        {.level = W, .page = 3,  .choice = 2, .x = 465, .y = 340, .want_page = 4,  .want_choice = 0},
        {.level = W, .page = 3,  .choice = 2, .x = 18,  .y = 340, .want_page = 2,  .want_choice = 2},
        {.level = W, .page = 4,  .choice = 0, .x = 40,  .y = 102, .want_page = 4,  .want_choice = 1},
        {.level = W, .page = 4,  .choice = 0, .x = 40,  .y = 148, .want_page = 4,  .want_choice = 2},
        {.level = W, .page = 4,  .choice = 0, .x = 465, .y = 340, .want_page = 4,  .want_choice = 0},
        {.level = W, .page = 4,  .choice = 1, .x = 465, .y = 340, .want_page = 5,  .want_choice = 0},
        {.level = W, .page = 4,  .choice = 0, .x = 414, .y = 340, .want_page = 5,  .want_choice = 0},
        {.level = W, .page = 4,  .choice = 1, .x = 18,  .y = 340, .want_page = 3,  .want_choice = 1},
        {.level = W, .page = 5,  .choice = 0, .x = 56,  .y = 123, .want_page = 5,  .want_choice = 1},
        {.level = W, .page = 5,  .choice = 0, .x = 56,  .y = 140, .want_page = 5,  .want_choice = 2},
        {.level = W, .page = 5,  .choice = 2, .x = 465, .y = 340, .want_page = 6,  .want_choice = 0},
        {.level = W, .page = 5,  .choice = 0, .x = 18,  .y = 340, .want_page = 4,  .want_choice = 0},
        {.level = W, .page = 7,  .choice = 0, .x = 465, .y = 340, .want_page = 8,  .want_choice = 0},
    };
    // clang-format on
    for (const PressCase& c : cases) {
        // A new game for each row, so no page, choice or focus is carried over from the row
        // before.
        Game g(1);
        set_up(g, c);
        JXPOLDCLICK(g);
        EXPECT_EQ(g.global._fileloader, c.want_page) << c.level << "/" << c.page << " at " << c.x << "," << c.y;
        EXPECT_EQ(g.multipurposes, c.want_choice) << c.level << "/" << c.page << " at " << c.x << "," << c.y;
        // Checked for each row, including the one whose empty name is refused: a press may judge
        // the name but not change it.
        EXPECT_EQ(g.global._username, c.name) << "the typed name stays as typed";
    }
}

// Three presses on Next, one on a welcome page and two on setup pages. The first must bring the
// clock from 33 to 0, and the other two must leave the 33 alone.
TEST(XpPageBoxes, OnlyTheLastWelcomePageStartsTheClockAgain) {
    for (const PressCase& c : {PressCase{.level = kWelcomeLevelXp, .page = 7, .choice = 0, .x = 465, .y = 340, .want_page = 8, .want_choice = 0},
                               PressCase{.level = kSetupLevelXp, .page = 3, .choice = 0, .x = 320, .y = 305, .want_page = 5, .want_choice = 0},
                               PressCase{.level = kSetupLevelXp, .page = 11, .choice = 0, .x = 320, .y = 305, .want_page = 12, .want_choice = 0}}) {
        Game g(1);
        set_up(g, c);
        JXPOLDCLICK(g);
        EXPECT_EQ(g.global._bios_time, c.level == kWelcomeLevelXp ? 0 : 33) << c.level << "/" << c.page;
    }
}

TEST(XpPageBoxes, NoPageAnswersInAnotherEdition) {
    Game g(1);
        set_up(g, {.level = kSetupLevelXp, .page = 3, .choice = 0, .x = 320, .y = 305, .want_page = 3, .want_choice = 0});
    // Changed after set_up, which puts XP's ops in. The same press takes XP from page 3 to page 5;
    // here it must stay on 3.
    g.ops = kOpsNt4;
    JXPOLDCLICK(g);
    EXPECT_EQ(g.global._fileloader, 3);
}

// The whole name is compared, without regard to capitals and without trimming. "GuEsT" is
// therefore refused, while " guest" with its space and "guests" pass, and a single space counts as
// a name although the empty one does not.
TEST(XpSetupName, RefusesOnlyTheEmptyNameAndTheTwoReservedOnes) {
    struct NameCase {
        std::string_view name;
        bool accepted;
    };
    // clang-format off
    const NameCase cases[] = {
        {.name = "",               .accepted = false},
        {.name = "guest",          .accepted = false},
        {.name = "GuEsT",          .accepted = false},
        {.name = "GUEST",          .accepted = false},
        {.name = "administrator",  .accepted = false},
        {.name = "AdMiNiStRaToR",  .accepted = false},
        {.name = " guest",         .accepted = true},
        {.name = "administrator ", .accepted = true},
        {.name = "guests",         .accepted = true},
        {.name = "the guest",      .accepted = true},
        {.name = "admin",          .accepted = true},
        {.name = " ",              .accepted = true},
        {.name = "Ann",            .accepted = true},
    };
    // clang-format on
    for (const NameCase& c : cases) {
        // The rule is first asked directly and then through a press on Next, so the page is shown
        // to follow the same rule: an accepted name leads to page 7, a refused one stays on 5 with
        // the box up.
        EXPECT_EQ(xp_setup_name_accepted(c.name), c.accepted) << "'" << c.name << "'";
        Game g(1);
        set_up(g, {.level = kSetupLevelXp, .page = 5, .choice = 0, .x = 320, .y = 305, .want_page = 0, .want_choice = 0, .name = c.name});
        JXPOLDCLICK(g);
        EXPECT_EQ(g.global._fileloader, c.accepted ? 7 : 5) << "'" << c.name << "'";
        EXPECT_EQ(g.multipurposes, c.accepted ? 0 : kNameErrorShown) << "'" << c.name << "'";
    }
}

// The press is put 6 pixels below the top of each field's box. For the fifth, whose top is 193,
// that is y 199, the middle of its height.
TEST(XpAccountPage, EachFieldTakesTheFocus) {
    for (int k = 0; k < kAccountFields; ++k) {
        const Rect box = account_field_box(k);
        Game g(1);
        // An account name is filled in because without any the same press would also set the
        // choice to 1, as the test further down shows.
        set_up(g, {.level = kWelcomeLevelXp, .page = 6, .choice = 0, .x = 200, .y = box.y1 + 6, .want_page = 6, .want_choice = 0, .account = "Bo"});
        JXPOLDCLICK(g);
        EXPECT_EQ(g.global._writingin, k);
        EXPECT_EQ(g.multipurposes, 0) << "a name is typed, so the press sets no choice";
    }
    // Fixes the last box in numbers, since the loop takes its places from the same function and
    // would follow it if the fields moved.
    EXPECT_EQ(account_field_box(4), (Rect{.x1 = 143, .y1 = 193, .x2 = 244, .y2 = 205}));
}

// Next has to look through all the fields: a name in the last one, with the first four empty, is
// enough to go on.
TEST(XpAccountPage, ANameInTheFifthFieldIsEnoughForNext) {
    Game g(1);
        set_up(g, {.level = kWelcomeLevelXp, .page = 6, .choice = 0, .x = 465, .y = 340, .want_page = 7, .want_choice = 0, .account = "Bo"});
    JXPOLDCLICK(g);
    EXPECT_EQ(g.global._fileloader, 7);
}

// With every account field empty, any press on this page sets the choice to 1, whether it hits a
// button, a field or nothing. The press still does its other work: a field takes the focus and
// Back goes to page 5, while Next stays where it is.
TEST(XpAccountPage, WithoutAnyNameEveryPressChoosesAndNextDoesNothing) {
    struct Where {
        int x, y;
        int want_page, want_field;
    };
    // clang-format off
    const Where presses[] = {
        {.x = 465, .y = 340, .want_page = 6, .want_field = 0},  // Next
        {.x = 200, .y = 159, .want_page = 6, .want_field = 2},  // the third field
        {.x = 300, .y = 20,  .want_page = 6, .want_field = 0},  // nowhere in particular
        {.x = 18,  .y = 340, .want_page = 5, .want_field = 0},  // Back
    };
    // clang-format on
    for (const Where& p : presses) {
        Game g(1);
        set_up(g, {.level = kWelcomeLevelXp, .page = 6, .choice = 0, .x = p.x, .y = p.y, .want_page = 0, .want_choice = 0});
        JXPOLDCLICK(g);
        EXPECT_EQ(g.global._fileloader, p.want_page) << p.x << "," << p.y;
        EXPECT_EQ(g.multipurposes, 1) << p.x << "," << p.y;
        EXPECT_EQ(g.global._writingin, p.want_field) << p.x << "," << p.y;
    }
    // Back took page 5 the choice of 1, so its Next works at once.
    Game g(1);
        // This game gets two presses without a set_up between them, so the second starts from what
        // the first left: page 5 with the choice at 1. Next accepts that choice, goes to page 6
        // and clears it to 0.
        set_up(g, {.level = kWelcomeLevelXp, .page = 6, .choice = 0, .x = 18, .y = 340, .want_page = 0, .want_choice = 0});
    JXPOLDCLICK(g);
    // Only the pointer is moved, from Back to Next; the page and the choice must come from the
    // press before.
    g.global._posX = 465, g.global._posY = 340;
    JXPOLDCLICK(g);
    EXPECT_EQ(g.global._fileloader, 6);
    EXPECT_EQ(g.multipurposes, 0);
}

}  // namespace
}  // namespace rd
