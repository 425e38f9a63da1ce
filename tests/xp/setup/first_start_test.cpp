// The XP first start walked by frames, from the setup chooser to the desktop,
// and the way out again: log off, log on, turn off and restart.
#include "xp/setup/first_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/progress_names.h"
#include "core/reset.h"
#include "core/small_objects.h"
#include "core/screens/boot_record.h"
#include "core/screens/machine.h"
#include "core/screens/machine_table.h"
#include "core/screens/text_mode.h"
#include "support/harness.h"
#include "support/screen_checks.h"
#include "support/xp_first_start.h"
#include "xp/logon/logon_screens.h"
#include "xp/logon/power_dialogs.h"
#include "xp/setup/old_click.h"
#include "xp/setup/setup_screen.h"
#include "xp/setup/steps.h"
#include "xp/setup/text_mode.h"
#include "xp/shell/desktop.h"
#include "xp/shell/lifecycle.h"

namespace rd::test {
namespace {

class XpFirstStart : public ::testing::Test {
protected:
    int xp() const { return edition_index(h.g.catalogue, "xp"); }
    // Reads the boot record again before looking at the slot, so the answer is what was written
    // and not what the running game remembers. The reading refills datos in the game as a side
    // effect.
    double installed_in_file() {
        read_boot_record(h.g);
        return h.g.global.datos[installed_slot(xp())];
    }
    // Searches everything recorded so far, so a test that asks about one step has to clear the
    // list just before it.
    bool played(std::string_view sound) {
        const auto& list = h.g.audio.recorder().played;
        return std::any_of(list.begin(), list.end(), [&](const auto& p) { return p.name == sound; });
    }
    // A place in the first start is the pair of level and step. The step alone is not enough,
    // because the setup and the welcome levels both count their pages from low numbers and share
    // several of them.
    bool at(int level, double step) const { return h.g.global.level == level && h.g.global._fileloader == step; }

    Harness h;
};

// The installed mark is read twice, after the text mode's restart, where it must still be 0, and
// after the wizard's pages, where it must be 1. Only then come the welcome pages, so the mark does
// not wait for the accounts.
TEST_F(XpFirstStart, FromTheChooserToTheDesktopTheSetupIsWrittenOnceItCompletes) {
    choose_xp_setup(h);
    ASSERT_TRUE(at(kSetupLevelXp, kSetupTextModeXp));
    through_xp_text_mode(h);
    EXPECT_EQ(installed_in_file(), 0) << "the text mode's restart completes nothing";
    through_xp_setup_pages(h, "Ann Smith");
    EXPECT_EQ(installed_in_file(), 1);
    EXPECT_EQ(h.g.global._username, "Ann Smith");
    constexpr std::string_view kAccounts[] = {"Ann", "Bob"};
    through_xp_welcome(h, kAccounts);
    EXPECT_EQ(h.g.userxp[0], "Ann");
    EXPECT_EQ(h.g.userxp[1], "Bob");
    // Two accounts: the logon screen offers both.
    ASSERT_TRUE(at(kDesktopLevelXp, kLogonXp));
    ASSERT_EQ(logon_account_count(h.g), 2);
    EXPECT_EQ(logon_account_name(h.g, 1), "Bob");
    // The sounds of the whole setup are dropped here, so the start sound found below can only come
    // from this logon.
    h.g.audio.recorder().played.clear();
    press_drawn(h, logon_tile_place(1));
    ASSERT_TRUE(at(kDesktopLevelXp, kWelcomeScreenXp));
    wait_out_step(h, 200);
    EXPECT_TRUE(desktop_phase_xp(h.g));
    EXPECT_TRUE(played("snd_JXPstart"));
    EXPECT_EQ(h.g.global._busy, 0) << "the desktop comes up with the arrow";
}

// In the turn off dialog button 0 is Stand By, 1 is Turn Off and 2 is Restart. The first argument
// of power_button_place picks the dialog: false for this one, true for the log off dialog.
TEST_F(XpFirstStart, OnceInstalledARestartLeadsToTheBootManagerListingXp) {
    install_xp_to_desktop(h);
    ASSERT_TRUE(desktop_phase_xp(h.g));
    open_turn_off_xp(h.g);
    h.frame();
    press_drawn(h, power_button_place(false, 2));  // Restart
    wait_out_step(h, 200);
    ASSERT_EQ(h.g.global.level, kLevelRestart);
    // The loop has a limit, so a restart that never reaches the boot manager fails at the check
    // below instead of hanging the run.
    for (int f = 0; f < 1000 && h.g.global.level != kLevelBootManager; ++f) h.frame();
    EXPECT_EQ(h.g.global.level, kLevelBootManager);
    EXPECT_TRUE(edition_installed(h.g, xp()));
}

// The accounts are the player's: turning the machine off and on again in the
// same run, the logon screen still offers them; a new setup makes them anew.
TEST_F(XpFirstStart, TheAccountsMadeAtSetupOutlastTurnOffAndANewSetupMakesThemAnew) {
    choose_xp_setup(h);
    through_xp_text_mode(h);
    through_xp_setup_pages(h, "Ann Smith");
    constexpr std::string_view kAccounts[] = {"Ann", "Bob"};
    through_xp_welcome(h, kAccounts);
    press_drawn(h, logon_tile_place(1));
    wait_out_step(h, 200);
    ASSERT_TRUE(desktop_phase_xp(h.g));
    open_turn_off_xp(h.g);
    h.frame();
    press_drawn(h, power_button_place(false, 1));  // Turn Off
    wait_out_step(h, 200);
    ASSERT_EQ(h.g.global.level, kLevelPowerOff);
    h.frames(40);
    // The machine is off at this point, and this press starts it again. From here the same game
    // object goes on, which is why the accounts can still be in memory.
    h.press(240, 180);
    for (int f = 0; f < 1000 && h.g.global.level != kLevelBootManager; ++f) h.frame();
    ASSERT_EQ(h.g.global.level, kLevelBootManager);
    h.frames(2);
    // The boot manager is a text screen, so the place is given by column and row, with half a cell
    // added to land in the middle of the row's height.
    h.click(text_x(20), text_y(3) + kTextCellH / 2);  // XP's row
    for (int f = 0; f < 2000 && !at(kDesktopLevelXp, kLogonXp); ++f) h.frame();
    ASSERT_TRUE(at(kDesktopLevelXp, kLogonXp)) << h.g.global.level << " " << h.g.global._fileloader << " " << h.g.userxp[0];
    ASSERT_EQ(logon_account_count(h.g), 2);
    EXPECT_EQ(logon_account_name(h.g, 0), "Ann");
    EXPECT_EQ(logon_account_name(h.g, 1), "Bob");
    // A setup start must empty the account names by itself, before any frame has run.
    start_edition(h.g, xp(), StartMode::Install);
    EXPECT_EQ(h.g.userxp[0], "");
    EXPECT_EQ(h.g.userxp[1], "");
}

// A name typed in any script shows whole, and the computer name made from
// it is in capitals letter by letter, cut at whole characters.
TEST_F(XpFirstStart, ANameWithLettersBeyondLatin1IsKeptAndItsComputerNameIsInCapitals) {
    // The computer name is made from at most eight characters, not bytes, with the space turned
    // into a hyphen and "-PC" added. "Zoë Łukasz" gives Z, O, Ë, hyphen, Ł, U, K, A: eight
    // characters in ten bytes. A cut by bytes would lose two letters here, and with other names
    // could split one in half.
    choose_xp_setup(h);
    through_xp_text_mode(h);
    press_raw_box(h, kSetupNextBox);
    ASSERT_TRUE(at(kSetupLevelXp, kSetupNameXp));
    h.type("Zo\xc3\xab \xc5\x81ukasz");  // Zoë Łukasz
    EXPECT_EQ(h.g.global._username, "Zo\xc3\xab \xc5\x81ukasz");
    EXPECT_EQ(xp_computer_name(h.g), "ZO\xc3\x8b-\xc5\x81UKA-PC");
    // Set directly, without typing. Nine letters of two bytes each must give eight capitals, so
    // the ninth goes whole.
    h.g.global._username = "\xc5\x82\xc5\x82\xc5\x82\xc5\x82\xc5\x82\xc5\x82\xc5\x82\xc5\x82\xc5\x82";  // nine ł
    EXPECT_EQ(xp_computer_name(h.g), "\xc5\x81\xc5\x81\xc5\x81\xc5\x81\xc5\x81\xc5\x81\xc5\x81\xc5\x81-PC");
}

// A press on an account field and the name typed in the same frame: the
// press moves the focus first, so the name lands in the field pressed.
TEST_F(XpFirstStart, ANameTypedInThePressesFrameGoesToTheAccountFieldPressed) {
    choose_xp_setup(h);
    through_xp_text_mode(h);
    through_xp_setup_pages(h, "Ann Smith");
    press_raw_box(h, kWelcomeNextBox);
    // Pages 3 to 5 do not let Next through until one of their choices is made, so each is answered
    // before it is left. After them comes the page with the account fields.
    for (int page = 3; page <= 5; ++page) {
        press_raw_box(h, welcome_choices(page)->first);
        press_raw_box(h, kWelcomeNextBox);
    }
    ASSERT_EQ(h.g.global._fileloader, kWelcomeAccountsXp);
    const Rect second = account_field_box(1);
    // Both events are queued before another frame runs, the press first. If the text were handled
    // before the press, "Bob" would land in the first field, which has the focus until then.
    h.queue(pointer_event(InputKind::Press, (second.x1 + second.x2) / 2, (second.y1 + second.y2) / 2));
    h.queue(text_event("Bob"));
    h.frames(2);
    EXPECT_EQ(h.g.userxp[0], "");
    EXPECT_EQ(h.g.userxp[1], "Bob");
}

// While the box shows, multipurposes holds kNameErrorShown, and 0 means it is closed. Neither way
// of closing it may leave the name page.
TEST_F(XpFirstStart, TheNameBoxShowsForAnEmptyNameAndClosesByItsOkAndItsCloseBox) {
    choose_xp_setup(h);
    through_xp_text_mode(h);
    press_raw_box(h, kSetupNextBox);
    ASSERT_TRUE(at(kSetupLevelXp, kSetupNameXp));
    // Each round presses Next on the empty name again, because the closer of the round before took
    // the box away.
    for (const Rect& closer : {kNameErrorOkBox, kNameErrorCloseBox}) {
        press_raw_box(h, kSetupNextBox);
        ASSERT_EQ(h.g.multipurposes, kNameErrorShown);
        h.type("x");
        EXPECT_EQ(h.g.global._username, "") << "the box takes no typing";
        press_raw_box(h, closer);
        EXPECT_EQ(h.g.multipurposes, 0);
        EXPECT_TRUE(at(kSetupLevelXp, kSetupNameXp));
    }
    // A reserved name brings up the same box as an empty one, whatever its capitals.
    h.type("Guest");
    press_raw_box(h, kSetupNextBox);
    EXPECT_EQ(h.g.multipurposes, kNameErrorShown);
}

// Follows the cover object across the changes of level: a fade makes it, and the next phase has to
// remove it. A cover left behind would stay over the following screens, and one removed early
// would show a flash of the old one.
TEST_F(XpFirstStart, EachFadeToBlackEndsWhereTheNextPhaseBegins) {
    choose_xp_setup(h);
    through_xp_text_mode(h);
    EXPECT_EQ(h.g.objects.first_of<FadeIn>(), nullptr) << "the text mode's restart makes no cover";
    // Jumps straight to the setup's last step instead of walking the pages. The step runs by
    // _bios_time, so the clock is set to zero with it; an old value would make the step begin
    // partway through.
    h.g.global._fileloader = kSetupFinalXp;
    h.g.global._bios_time = 0;
    wait_out_step(h, 500);
    ASSERT_TRUE(at(kSetupLevelXp, kSetupLastRestartXp));
    EXPECT_NE(h.g.objects.first_of<FadeIn>(), nullptr);
    wait_out_step(h, 500);
    ASSERT_TRUE(at(kWelcomeLevelXp, kWelcomeIntroXp));
    h.frame();
    EXPECT_EQ(h.g.objects.first_of<FadeIn>(), nullptr) << "the welcome's first page ends it";
    // The same jump for the last step of the welcome pages, with the clock set back for the same
    // reason.
    h.g.global._fileloader = kWelcomeLeaveXp;
    h.g.global._bios_time = 0;
    h.frames(2);
    EXPECT_NE(h.g.objects.first_of<FadeIn>(), nullptr);
    wait_out_step(h, 500);
    h.frame();
    EXPECT_EQ(h.g.global.level, kDesktopLevelXp);
    EXPECT_EQ(h.g.objects.first_of<FadeIn>(), nullptr) << "the desktop level ends it";
}

TEST_F(XpFirstStart, ARestartBeforeTheSetupCompletesWritesNothing) {
    choose_xp_setup(h);
    through_xp_text_mode(h);
    // Eight rounds are the limit, so a page that does not move on makes the check after the loop
    // fail instead of looping forever.
    for (int k = 0; k < 8 && !at(kSetupLevelXp, kSetupFinalXp); ++k) {
        // Next on the name page needs a name, or it would only raise the error box. The name is
        // typed once, while the field is still empty.
        if (at(kSetupLevelXp, kSetupNameXp) && h.g.global._username.empty()) h.type("Ann");
        // These two steps are left by the clock and not by Next, so they are waited out.
        if (at(kSetupLevelXp, kSetupNetworkBusyXp) || at(kSetupLevelXp, kSetupCopyXp)) wait_out_step(h, 500);
        else press_raw_box(h, kSetupNextBox);
    }
    ASSERT_TRUE(at(kSetupLevelXp, kSetupFinalXp));
    // Stops two frames short of the end of the final step, the latest moment at which the
    // installed mark must still be unwritten. The frames after the restart then show that the
    // abandoned step does not finish later and write it.
    h.frames(kFinalFramesXp - 2);
    EXPECT_EQ(h.g.global._busy, 1) << "the machine works, the pointer says so";
    reiniciar(h.g);
    h.frames(200);
    EXPECT_EQ(installed_in_file(), 0);
}

TEST_F(XpFirstStart, TheTextModeAnswersItsKeysAndItsStatusLine) {
    choose_xp_setup(h);
    // The legends are asked for anew at each press, because the status line changes with the page:
    // index 0 is ENTER on the first page and index 1 is ESC on the licence.
    press_drawn(h, xp_text_legend_place(xp_text_legends(h.g), 0));  // ENTER=Continue
    EXPECT_EQ(h.g.multipurposes, kXpTextLicence);
    press_drawn(h, xp_text_legend_place(xp_text_legends(h.g), 1));  // ESC=I do not agree: no way on
    EXPECT_EQ(h.g.multipurposes, kXpTextLicence);
    h.key(Key::Enter);
    h.key(Key::Enter);
    ASSERT_EQ(h.g.multipurposes, kXpTextFormat);
    // On the format page multipurposes2 is the chosen row. Two steps down reach row 2, and a press
    // on the first row brings it back to 0.
    h.key(Key::Next);
    h.key(Key::Next);
    EXPECT_EQ(h.g.multipurposes2, 2);
    press_drawn(h, xp_format_choice_place(0));
    EXPECT_EQ(h.g.multipurposes2, 0);
    // Escape goes back one page, to the partitions, and does not leave the setup.
    h.key(Key::Escape);
    EXPECT_EQ(h.g.multipurposes, kXpTextPartition);
}

// Both phases take their names from one list through xploading2, and each turns its own clock into
// a counter for it. The test runs through every clock value of each phase: no frame may be without
// a name, driver.cab must turn up in the text mode, and the wizard must never show it.
TEST_F(XpFirstStart, TheTextModeCopiesTheFirstPassOfTheFileNamesAndTheWizardTheSecond) {
    bool cab_in_text_mode = false;
    for (int clock = 0; clock < kXpCopyingFrames; ++clock) {
        const std::string name = xploading2(h.g, xp_text_copy_counter(clock), 8);
        EXPECT_FALSE(name.empty()) << clock;
        cab_in_text_mode = cab_in_text_mode || name == "driver.cab";
    }
    EXPECT_TRUE(cab_in_text_mode);
    EXPECT_EQ(xploading2(h.g, xp_setup_copy_counter(0), 8), "cdaudio.sys");
    for (int clock = 0; clock < kCopyFramesXp; ++clock) {
        const std::string name = xploading2(h.g, xp_setup_copy_counter(clock), 8);
        EXPECT_FALSE(name.empty()) << clock;
        EXPECT_NE(name, "driver.cab") << clock;
        // Searching backwards from position 0 can match only at the start, so the result is 0
        // exactly when the name begins with "pro_seg".
        EXPECT_NE(name.rfind("pro_seg", 0), 0u) << clock;
    }
}

// From an installed desktop with two accounts.
class XpWayOut : public XpFirstStart {
protected:
    // Starts the installed edition without its setup and fills account slots 0 and 3, leaving a
    // gap between them. Tiles count only the filled slots, so tile 1 is "Dee" although her name is
    // in slot 3. If the start fails, the assertion ends SetUp and the test body is not run.
    void SetUp() override {
        ASSERT_TRUE(h.start("xp", StartMode::Boot));
        h.g.userxp[0] = "Ann";
        h.g.userxp[3] = "Dee";
        h.frames(2);
    }
};

// Log Off passes through a step of its own before the logon screen, so it is waited out, while
// Switch User in the tests below arrives there at once.
TEST_F(XpWayOut, LogOffSavesTheSettingsAndLogOnReturnsToTheDesktop) {
    open_log_off_xp(h.g);
    h.frame();
    ASSERT_TRUE(at(kDesktopLevelXp, kLogOffDialogXp));
    press_drawn(h, power_button_place(true, 1));  // Log Off
    ASSERT_TRUE(at(kDesktopLevelXp, kLoggingOffXp));
    wait_out_step(h, 200);
    ASSERT_TRUE(at(kDesktopLevelXp, kLogonXp));
    EXPECT_EQ(logon_account_name(h.g, 1), "Dee");
    press_drawn(h, logon_tile_place(0));
    wait_out_step(h, 200);
    EXPECT_TRUE(desktop_phase_xp(h.g));
}

TEST_F(XpWayOut, TheDesktopIsTheAccountsThatLoggedOn) {
    EXPECT_EQ(logged_on_account_xp(h.g), "Ann") << "the first account, before anyone logs on";
    // The second account goes first, because the first is already the one shown before any logon
    // and would prove nothing. Going back to it afterwards shows that the choice is replaced each
    // time and doesn't stick.
    for (int tile : {1, 0}) {
        open_log_off_xp(h.g);
        h.frame();
        press_drawn(h, power_button_place(true, 0));  // Switch User
        ASSERT_TRUE(at(kDesktopLevelXp, kLogonXp));
        press_drawn(h, logon_tile_place(tile));
        wait_out_step(h, 200);
        ASSERT_TRUE(desktop_phase_xp(h.g));
        EXPECT_EQ(logged_on_account_xp(h.g), logon_account_name(h.g, tile)) << tile;
    }
}

// Where the game chooses the account to show, it is the one that logged on:
// the Start menu's picture is its tile's, the command prompt's folder its own.
TEST_F(XpWayOut, TheStartMenuAndTheCommandPromptShowTheAccountThatLoggedOn) {
    constexpr int kCommandPrompt = 22;
    // One line of screen pixels for each account, compared once both have been collected.
    std::vector<uint32_t> prompt_rows[2];
    for (int tile : {0, 1}) {
        open_log_off_xp(h.g);
        h.frame();
        press_drawn(h, power_button_place(true, 0));  // Switch User
        press_drawn(h, logon_tile_place(tile));
        wait_out_step(h, 200);
        ASSERT_TRUE(desktop_phase_xp(h.g));
        h.click(30, 348);  // Start
        bool picture = false;
        // Looks for the picture anywhere in a strip 20 pixels wide and 40 high, so the test does
        // not depend on its exact corner. The frame number asked for is the tile's, so another
        // account's picture does not count.
        for (int y = 40; y < 80 && !picture; ++y)
            for (int x = 0; x < 20 && !picture; ++x) picture = sprite_shows(h.g, "JXPuserpic1", tile, x, y);
        EXPECT_TRUE(picture) << tile;
        // The second press on the Start button closes the menu again, before the command prompt is
        // opened and its pixels are read.
        h.click(30, 348);
        JXPPROGOPENER(h.g, kCommandPrompt);
        h.frame();
        const Bitmap& s = h.g.cv.screen();
        // 24 pixels down to the text, three rows of 14 and 6 more into the fourth make 72 below
        // the window's top, a line that runs through the prompt's letters.
        const int y = h.g.W31PY[kCommandPrompt] + 24 + 3 * 14 + 6;  // the prompt's line
        for (int x = 0; x < s.width(); ++x) prompt_rows[tile].push_back(s.at(x, y));
        // Closed at the end of each round, so the second account gets a newly opened window and
        // not the first one's text.
        JXPPROGCLOSER(h.g, kCommandPrompt, 0);
    }
    EXPECT_NE(prompt_rows[0], prompt_rows[1]) << "the prompt names the folder of whoever logged on";
}

TEST_F(XpWayOut, EachDialogButtonLeadsWhereItSays) {
    // The step expected right after the press. Turn Off and Restart share kShuttingDownXp and part
    // only when it ends, which the two tests further down follow to their different levels.
    struct Case {
        bool log_off;
        int button;     // -1 Cancel
        double want;
    };
    // clang-format off
    const Case cases[] = {
        {.log_off = true,  .button = 0,  .want = kLogonXp},         // Switch User
        {.log_off = true,  .button = 1,  .want = kLoggingOffXp},
        {.log_off = true,  .button = -1, .want = kDesktopStepXp},
        {.log_off = false, .button = 0,  .want = kTurnOffDialogXp}, // Stand By is greyed
        {.log_off = false, .button = 1,  .want = kShuttingDownXp},
        {.log_off = false, .button = 2,  .want = kShuttingDownXp},
        {.log_off = false, .button = -1, .want = kDesktopStepXp},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The case before has left the game at another step, and the dialogs open only from the
        // desktop, so the step is put back first.
        h.g.global._fileloader = kDesktopStepXp;
        if (c.log_off) open_log_off_xp(h.g);
        else open_turn_off_xp(h.g);
        h.frame();
        press_drawn(h, c.button < 0 ? power_cancel_place() : power_button_place(c.log_off, c.button));
        EXPECT_EQ(h.g.global._fileloader, c.want) << c.log_off << " " << c.button;
    }
}

TEST_F(XpWayOut, TheDialogsOpenOnlyFromTheDesktopAndCloseWhatIsOpenThere) {
    // A running program, an open menu and a window being moved are all set at once. Opening the
    // dialog has to end the three of them; note that the value for no moved window is -1, since 0
    // is not its empty value.
    h.g.global._program = 1;
    h.g.JXPOPENMENU = 1002;
    h.g.J31MOV = 3;
    open_turn_off_xp(h.g);
    EXPECT_EQ(h.g.global._program, 0);
    EXPECT_EQ(h.g.JXPOPENMENU, 0);
    EXPECT_EQ(h.g.J31MOV, -1);
    EXPECT_TRUE(at(kDesktopLevelXp, kTurnOffDialogXp));
    open_log_off_xp(h.g);
    EXPECT_TRUE(at(kDesktopLevelXp, kTurnOffDialogXp)) << "not over another dialog";
}

TEST_F(XpWayOut, TurnOffPlaysTheShutDownSoundAndSwitchesTheMachineOff) {
    open_turn_off_xp(h.g);
    h.frame();
    // Cleared after the dialog is open, so the sound found later belongs to the shutting down.
    h.g.audio.recorder().played.clear();
    press_drawn(h, power_button_place(false, 1));
    wait_out_step(h, 200);
    EXPECT_TRUE(played("snd_JXPturnoff"));
    EXPECT_EQ(h.g.global.level, kLevelPowerOff);
}

TEST_F(XpWayOut, RestartShutsDownAndRestartsTheMachine) {
    open_turn_off_xp(h.g);
    h.frame();
    press_drawn(h, power_button_place(false, 2));
    wait_out_step(h, 200);
    EXPECT_EQ(h.g.global.level, kLevelRestart);
}

// The logon screen has its own step for this dialog, kLogonTurnOffXp. With the desktop's
// kTurnOffDialogXp, Cancel would lead to the desktop, past the logon.
TEST_F(XpWayOut, TheLogonScreensTurnOffAsksAndItsCancelReturns) {
    open_log_off_xp(h.g);
    h.frame();
    press_drawn(h, power_button_place(true, 0));  // Switch User
    ASSERT_TRUE(at(kDesktopLevelXp, kLogonXp));
    press_drawn(h, kLogonTurnOffButtonXp);
    ASSERT_TRUE(at(kDesktopLevelXp, kLogonTurnOffXp));
    press_drawn(h, power_cancel_place());
    EXPECT_TRUE(at(kDesktopLevelXp, kLogonXp));
}

}  // namespace
}  // namespace rd::test
