// The setup wizard by keyboard: its main road from the copying boxes to the
// networking page by keys alone, and each key on each page and box with a
// given focus as a table, doing what a press on the same control does.
#include "nt4/setup/wizard_keys.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/game.h"
#include "nt4/setup/opening_pages.h"
#include "support/harness.h"

namespace rd::test {
namespace {

// Puts the wizard on a setup step with a known choice and focus, gives it a key, and checks the
// step, choice, focus or ticks that result. Most tests share the fixture's one game, so at()
// clears the state a previous page or case would leave behind, while the first key table starts a
// new game for each row. Keys go in either through the harness or straight to wizard_key. Where a
// test picks the focus itself, it does so after the page's first frames, because those frames set
// the page's own focus.
struct WizardKeys : ::testing::Test {
    Harness h;
    Game& g = h.g;

    // A fatal failure here makes GoogleTest skip the test body, so no test runs on a game that did
    // not start.
    void SetUp() override { ASSERT_TRUE(h.start("nt4", StartMode::Install)); }
    // The page of `step` as the setup shows it, its focus set up.
    void at(double step, int choice = 0) {
        g.global._fileloader = step;
        g.global._bios_time = 0;
        // Callers that need another phase, such as the copying boxes, set MULTIP[0] after this
        // call, since it is zeroed here.
        g.MULTIP[0].set(0.0);
        g.multipurposes = choice;
        g.multipurposes2 = 0;
        g.JXPWactive = 0;
        g.W31PX[0] = 143, g.W31PY[0] = 121, g.W31SX[0] = 514, g.W31SY[0] = 358;
        // These frames let the page set its own focus. A tabIndex or tabChoise set before them
        // could be overwritten, so the tests set theirs afterwards.
        h.frames(2);
    }
    // A key, then the frames a page takes to set its focus.
    void press(Key k) {
        h.key(k);
        h.frames(2);
    }
};

// Each Enter relies on the page the one before it reached, so the steps are checked with ASSERT:
// after one wrong turn the later keys would land on other pages and only add misleading failures.
TEST_F(WizardKeys, TheMainRoadRunsByKeysAlone) {
    at(5);
    // No focus is set by hand on this road. The text must reach the name field from the focus the
    // page gives itself.
    h.type("Ann");
    press(Key::Enter);
    ASSERT_EQ(g.global._fileloader, 7);
    // Per Server with no connections asks first, Cancel the default; the
    // previous key moves to OK.
    press(Key::Enter);
    // The step is still 7 here. A value of 1 in multipurposes2 marks the question as open, and
    // only its OK leads on to step 8.
    ASSERT_EQ(g.multipurposes2, 1);
    press(Key::Previous);
    press(Key::Enter);
    ASSERT_EQ(g.global._fileloader, 8);
    h.type("SERVER1");
    press(Key::Enter);
    ASSERT_EQ(g.global._fileloader, 9);
    press(Key::Enter);
    ASSERT_EQ(g.global._fileloader, 10);
    // The password is typed twice, with Tab moving from the first field to the second, as both
    // fields have to be filled before Enter goes on.
    h.type("pw");
    h.key(Key::Tab);
    h.type("pw");
    press(Key::Enter);
    ASSERT_EQ(g.global._fileloader, 11);
    EXPECT_EQ(g.global._userpass, "pw");
    press(Key::Enter);
    ASSERT_EQ(g.global._fileloader, 12);
    press(Key::Enter);
    EXPECT_EQ(g.global._fileloader, 13);
}

TEST_F(WizardKeys, TheCopyingBoxesAnswerEnterAndEscape) {
    at(2.5);
    // Set after at(), which has just put the phase back to 0. The three frames that follow bring
    // the box up, seen by JXPWactive becoming 1.
    g.MULTIP[0].set(static_cast<double>(kCopyPhaseInsert));
    h.frames(3);
    ASSERT_EQ(g.JXPWactive, 1);
    press(Key::Enter);  // Insert Disk's OK
    EXPECT_TRUE(g.MULTIP[0].equals(kCopyPhaseNeeded));
    h.frames(2);
    // Starts the focus from a known place, so that one Next key must bring the default to 1.
    g.tabIndex = 0;
    press(Key::Next);
    EXPECT_EQ(g.tabChoise, 1);
    press(Key::Escape);  // Files Needed's Cancel
    EXPECT_TRUE(g.MULTIP[0].equals(kCopyPhaseWaiting));
}

struct Case {
    const char* what;
    double step;
    int choice;   // the page's multipurposes
    int focus;    // tabChoise for Enter, tabIndex for the others
    Key key;
    // Called right after the key with no frame drawn in between, so it sees what the key itself
    // did and not what a later frame made of it.
    std::function<bool(const Game&)> expect;
};

TEST_F(WizardKeys, EachKeyOnEachPageDoesWhatItsControlDoes) {
    // The rows pin down how each group treats its ends. Licensing stops at 0 and 2, the server
    // type wraps from 2 to 0 and from 0 to 2, and the component rows stop at 5. Details opens from
    // row 1 but not from row 0.
    const Case cases[] = {
        {"welcome Next", 3, 0, 0, Key::Enter, [](const Game& f) { return f.global._fileloader == 4; }},
        {"name Back", 5, 0, 2, Key::Enter, [](const Game& f) { return f.global._fileloader == 3; }},
        {"name without a name", 5, 0, 3, Key::Enter, [](const Game& f) { return f.global._fileloader == 5 && f.multipurposes == 1; }},
        {"name Escape does nothing", 5, 0, 3, Key::Escape, [](const Game& f) { return f.global._fileloader == 5 && f.multipurposes == 0; }},
        {"name Back to Next", 5, 0, 2, Key::Next, [](const Game& f) { return f.tabIndex == 3 && f.tabChoise == 3; }},
        {"licensing Per Seat", 7, 0, 0, Key::Next, [](const Game& f) { return f.multipurposes == 1; }},
        {"licensing stops at 2", 7, 2, 0, Key::Next, [](const Game& f) { return f.multipurposes == 2; }},
        {"licensing stops at 0", 7, 0, 0, Key::Previous, [](const Game& f) { return f.multipurposes == 0; }},
        {"licensing Per Seat Next", 7, 1, 2, Key::Enter, [](const Game& f) { return f.global._fileloader == 8; }},
        {"licensing Back", 7, 0, 1, Key::Enter, [](const Game& f) { return f.global._fileloader == 5; }},
        {"server type wraps forward", 9, 2, 0, Key::Next, [](const Game& f) { return f.multipurposes == 0; }},
        {"server type wraps back", 9, 0, 0, Key::Previous, [](const Game& f) { return f.multipurposes == 2; }},
        {"server type Back", 9, 0, 1, Key::Enter, [](const Game& f) { return f.global._fileloader == 8; }},
        {"repair disk toggles", 11, 0, 0, Key::Next, [](const Game& f) { return f.multipurposes == 1; }},
        {"repair disk toggles back", 11, 1, 0, Key::Previous, [](const Game& f) { return f.multipurposes == 0; }},
        {"components Back", 12, 0, 3, Key::Enter, [](const Game& f) { return f.global._fileloader == 11; }},
        {"components rows stop at the last", 12, 5, 0, Key::Next, [](const Game& f) { return f.multipurposes == 5; }},
        {"components rows", 12, 2, 0, Key::Previous, [](const Game& f) { return f.multipurposes == 1; }},
        {"components Details", 12, 1, 1, Key::Enter, [](const Game& f) { return f.multipurposes2 == 1 && f.MULTIP[1].equals(2); }},
        {"components Details on row 0", 12, 0, 1, Key::Enter, [](const Game& f) { return f.multipurposes2 == 0; }},
    };
    for (const Case& c : cases) {
        // A new game for each row keeps typed names, ticks and open boxes from reaching the next
        // one. The row without a name, for example, needs the name to be still empty.
        Harness fresh;
        ASSERT_TRUE(fresh.start("nt4", StartMode::Install));
        Game& f = fresh.g;
        f.global._fileloader = c.step;
        f.global._bios_time = 0;
        f.MULTIP[0].set(0.0);
        f.multipurposes = c.choice;
        f.JXPWactive = 0;
        f.W31PX[0] = 143, f.W31PY[0] = 121, f.W31SX[0] = 514, f.W31SY[0] = 358;
        fresh.frames(2);
        // Enter acts on the default button, held in tabChoise, while the other keys act from the
        // focus, held in tabIndex. Only the one the key reads is set, and the other stays as the
        // page left it.
        if (c.key == Key::Enter) f.tabChoise = c.focus;
        else f.tabIndex = c.focus;
        switch (c.key) {
            case Key::Enter: wizard_key(f, WizardKey::Enter); break;
            case Key::Escape: wizard_key(f, WizardKey::Escape); break;
            case Key::Next: wizard_key(f, WizardKey::Next); break;
            case Key::Previous: wizard_key(f, WizardKey::Previous); break;
            default: wizard_key(f, WizardKey::Space); break;
        }
        // EXPECT lets the remaining rows run after a failure, and the row's text tells which one
        // failed.
        EXPECT_TRUE(c.expect(f)) << c.what;
    }
}

TEST_F(WizardKeys, SpaceTicksTheSelectedGroupAndTheDetailsScrollAtTheirEnds) {
    at(12, 3);  // Games
    // Space acts on the list only while the list has the focus, which is 0 on this page.
    g.tabIndex = 0;
    g.APPWNT[17] = 1;  // partly chosen: Space clears the group, a second Space chooses it all
    wizard_key(g, WizardKey::Space);
    for (int i = 17; i <= 20; ++i) EXPECT_EQ(g.APPWNT[i], 0) << i;
    wizard_key(g, WizardKey::Space);
    for (int i = 17; i <= 20; ++i) EXPECT_EQ(g.APPWNT[i], 1) << i;
    // Ticking a group must leave the selection on its row.
    EXPECT_EQ(g.multipurposes, 3);

    at(12, 1);  // Accessories
    g.tabChoise = 1;
    wizard_key(g, WizardKey::Enter);
    // The details box needs its frames before the focus is set below, as a page does.
    h.frames(2);
    ASSERT_TRUE(g.MULTIP[1].equals(2));
    g.tabIndex = 0;
    // Row 7 is the last one shown. Up to there Next moves the selection, and the press after that
    // moves the list under it instead.
    for (int i = 0; i < 7; ++i) wizard_key(g, WizardKey::Next);
    EXPECT_EQ(g.multipurposes, 7);
    wizard_key(g, WizardKey::Next);
    EXPECT_TRUE(g.MULTIP[1].equals(3));  // scrolled, row 7 now component 13
    EXPECT_EQ(g.multipurposes, 7);
    // The test does not fix this component's tick beforehand, so it compares before and after
    // rather than expecting a set value.
    const int before = g.APPWNT[13];
    wizard_key(g, WizardKey::Space);
    EXPECT_NE(g.APPWNT[13], before);
    // Seven presses go from row 7 up to row 0, and the eighth scrolls the list back, so MULTIP[1]
    // returns from 3 to 2.
    for (int i = 0; i < 8; ++i) wizard_key(g, WizardKey::Previous);
    EXPECT_TRUE(g.MULTIP[1].equals(2));
    EXPECT_EQ(g.multipurposes, 0);
    wizard_key(g, WizardKey::Escape);
    EXPECT_EQ(g.multipurposes2, 0);
    // Frames drawn since the page was set up have moved the clock on, so 0 here shows that closing
    // the details starts it again.
    EXPECT_EQ(g.global._bios_time, 0);
}

// The networking, finishing and last pages: Enter presses the button its
// default stands for, as a press on it does; Escape never acts as a page's
// Next or Back.
struct LaterKey {
    double step;
    int server_type, focus;
    Key key;
    // Equal to step where the key must not leave the page, as with Escape on 13 and 20.
    double to_step;
};

// The same key can depend on the server type: on step 15, Enter at focus 2 goes to 16 with type 0
// but stays with type 2, where focus 3 goes to 26. On 46, Escape gives 47 even from focus 0, whose
// Enter gives 45.
TEST_F(WizardKeys, TheLaterPagesAnswerTheirKeysAsTheirButtons) {
    // clang-format off
    const LaterKey cases[] = {
        {.step = 13, .server_type = 2, .focus = 0, .key = Key::Enter,  .to_step = 12},
        {.step = 13, .server_type = 2, .focus = 1, .key = Key::Escape, .to_step = 13},
        {.step = 15, .server_type = 0, .focus = 2, .key = Key::Enter,  .to_step = 16},
        {.step = 15, .server_type = 2, .focus = 3, .key = Key::Enter,  .to_step = 26},
        {.step = 15, .server_type = 2, .focus = 2, .key = Key::Enter,  .to_step = 15},
        {.step = 16, .server_type = 0, .focus = 2, .key = Key::Enter,  .to_step = 17},
        {.step = 16, .server_type = 0, .focus = 1, .key = Key::Enter,  .to_step = 15},
        {.step = 18, .server_type = 0, .focus = 2, .key = Key::Enter,  .to_step = 19},
        {.step = 18, .server_type = 0, .focus = 1, .key = Key::Enter,  .to_step = 17},
        {.step = 19, .server_type = 0, .focus = 2, .key = Key::Enter,  .to_step = 20},
        {.step = 20, .server_type = 0, .focus = 1, .key = Key::Enter,  .to_step = 21},
        {.step = 20, .server_type = 0, .focus = 0, .key = Key::Enter,  .to_step = 19},
        {.step = 20, .server_type = 0, .focus = 1, .key = Key::Escape, .to_step = 20},
        {.step = 23, .server_type = 0, .focus = 6, .key = Key::Enter,  .to_step = 24},
        {.step = 23, .server_type = 0, .focus = 5, .key = Key::Enter,  .to_step = 20},
        {.step = 26, .server_type = 0, .focus = 0, .key = Key::Enter,  .to_step = 27},
        {.step = 35, .server_type = 0, .focus = 0, .key = Key::Enter,  .to_step = 36},
        {.step = 44, .server_type = 0, .focus = 1, .key = Key::Enter,  .to_step = 47},
        {.step = 44, .server_type = 0, .focus = 0, .key = Key::Escape, .to_step = 47},
        {.step = 46, .server_type = 0, .focus = 0, .key = Key::Enter,  .to_step = 45},
        {.step = 46, .server_type = 0, .focus = 1, .key = Key::Enter,  .to_step = 47},
        {.step = 46, .server_type = 0, .focus = 0, .key = Key::Escape, .to_step = 47},
    };
    // clang-format on
    for (const LaterKey& c : cases) {
        // Set before at(), so the page's first frames already see this row's type. at() does not
        // reset it, and the previous row's type would otherwise carry over.
        g.JNT4DType = c.server_type;
        at(c.step);
        // Both are set because Enter reads one and the other keys read the other, so one focus
        // column serves every row.
        g.tabIndex = g.tabChoise = c.focus;
        // Sent without the two extra frames of press(), so the step is read before they could
        // change it.
        h.key(c.key);
        EXPECT_EQ(g.global._fileloader, c.to_step) << c.step << " focus " << c.focus;
    }
}

// The next and previous keys move the focus and the default together along
// the later pages' buttons, stopping at either end, or move the focused
// group's choice; Space ticks the focused check box.
struct LaterMove {
    double step;
    int server_type, focus;
    Key key;
    // The choice starts at 0 from at(), so 1 means the key moved or ticked something. On step 15
    // with type 2, Next gives choice 1 and leaves the focus at 0.
    int to_focus, to_choice;
};

TEST_F(WizardKeys, TheLaterPagesMoveTheirFocusAndChoicesByKey) {
    // clang-format off
    const LaterMove cases[] = {
        {.step = 13, .server_type = 0, .focus = 0, .key = Key::Next,     .to_focus = 1, .to_choice = 0},
        {.step = 13, .server_type = 0, .focus = 1, .key = Key::Next,     .to_focus = 1, .to_choice = 0},
        {.step = 16, .server_type = 0, .focus = 1, .key = Key::Next,     .to_focus = 2, .to_choice = 0},
        {.step = 16, .server_type = 0, .focus = 0, .key = Key::Space,    .to_focus = 0, .to_choice = 1},
        {.step = 20, .server_type = 0, .focus = 1, .key = Key::Previous, .to_focus = 0, .to_choice = 0},
        {.step = 23, .server_type = 0, .focus = 6, .key = Key::Previous, .to_focus = 5, .to_choice = 0},
        {.step = 23, .server_type = 0, .focus = 2, .key = Key::Previous, .to_focus = 1, .to_choice = 0},
        {.step = 24, .server_type = 0, .focus = 0, .key = Key::Next,     .to_focus = 1, .to_choice = 0},
        {.step = 46, .server_type = 0, .focus = 1, .key = Key::Previous, .to_focus = 0, .to_choice = 0},
        {.step = 46, .server_type = 0, .focus = 0, .key = Key::Previous, .to_focus = 0, .to_choice = 0},
        {.step = 15, .server_type = 2, .focus = 0, .key = Key::Next,     .to_focus = 0, .to_choice = 1},
    };
    // clang-format on
    for (const LaterMove& c : cases) {
        g.JNT4DType = c.server_type;
        at(c.step);
        g.tabIndex = g.tabChoise = c.focus;
        h.key(c.key);
        // Focus and choice are both checked in each row, so a key that moves the right one but
        // also disturbs the other fails.
        EXPECT_EQ(g.tabIndex, c.to_focus) << c.step << " focus " << c.focus;
        EXPECT_EQ(g.multipurposes, c.to_choice) << c.step << " focus " << c.focus;
    }
}

}  // namespace
}  // namespace rd::test
