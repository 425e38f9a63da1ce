/*
 * Drives the XP installation from power-on to the desktop with keys, pointer presses and frames,
 * checking the step reached along the way. The stages must run in order, since each starts on the
 * screen the one before it left: chooser, text mode, setup pages, welcome pages. No stage keeps
 * state of its own; progress is read from the game's level and _fileloader and, within the text
 * mode, from multipurposes.
 */
#include "support/xp_first_start.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "core/fixed_screen.h"
#include "core/screens/machine.h"
#include "core/screens/machine_screens.h"
#include "xp/setup/old_click.h"
#include "xp/setup/steps.h"
#include "xp/setup/text_mode.h"

namespace rd::test {

namespace {

constexpr int kPatience = 2000;  // frames any timed step gives way within

}  // namespace

void press_drawn(Harness& h, const Rect& place) { h.click((place.x1 + place.x2) / 2, (place.y1 + place.y2) / 2); }

void press_raw_box(Harness& h, const Rect& box) { press_drawn(h, drawn_place(box)); }

void wait_out_step(Harness& h, int most_frames) {
    // Both values are taken before the first frame, so a change in either ends the wait. A step
    // that stays put is recorded as a failure after most_frames, without stopping the caller.
    const int level = h.g.global.level;
    const double step = h.g.global._fileloader;
    for (int f = 0; f < most_frames && h.g.global.level == level && h.g.global._fileloader == step; ++f) h.frame();
    EXPECT_FALSE(h.g.global.level == level && h.g.global._fileloader == step)
        << "level " << level << " step " << step << " did not give way";
}

void choose_xp_setup(Harness& h) {
    power_on(h.g);
    h.frames(kPowerOnFrames + 1);
    const std::vector<int> media = offered_setup_media(h.g);
    const int xp = edition_index(h.g.catalogue, "xp");
    const auto at = std::find(media.begin(), media.end(), xp);
    ASSERT_NE(at, media.end()) << "the chooser offers the XP setup";
    // One Next for each medium listed ahead of XP: at index 2 that is two presses, counted from a
    // chooser that starts on its first entry.
    for (auto i = media.begin(); i != at; ++i) h.key(Key::Next);
    h.key(Key::Enter);
    h.frames(kLoadingFrames + 1);
}

void through_xp_text_mode(Harness& h) {
    // Welcome, licence, partition: the keys; the format: its status line's key, pressed.
    for (int k = 0; k < 3; ++k) h.key(Key::Enter);
    ASSERT_EQ(h.g.multipurposes, kXpTextFormat);
    press_drawn(h, xp_text_legend_place(xp_text_legends(h.g), 0));
    ASSERT_EQ(h.g.multipurposes, kXpTextFormatting);
    // The three timed parts are run in one go, with two frames to spare, before the restart step
    // is checked.
    h.frames(kXpFormattingFrames + kXpCopyingFrames + kXpRestartFrames + 2);
    ASSERT_EQ(h.g.global._fileloader, kSetupRestartXp);
    // Two timed steps lie between here and the first page: the restart and the one that follows
    // it.
    wait_out_step(h, kPatience);
    wait_out_step(h, kPatience);
    ASSERT_EQ(h.g.global._fileloader, kSetupFirstPageXp);
}

void through_xp_setup_pages(Harness& h, std::string_view name) {
    press_raw_box(h, kSetupNextBox);  // Regional and Language Options
    ASSERT_EQ(h.g.global._fileloader, kSetupNameXp);
    h.type(name);
    press_raw_box(h, kSetupNextBox);
    ASSERT_EQ(h.g.global._fileloader, kSetupKeyXp);
    press_raw_box(h, kSetupNextBox);
    press_raw_box(h, kSetupNextBox);  // the computer's name
    ASSERT_EQ(h.g.global._fileloader, kSetupNetworkBusyXp);
    wait_out_step(h, kPatience);
    press_raw_box(h, kSetupNextBox);  // date and time
    press_raw_box(h, kSetupNextBox);  // networking
    ASSERT_EQ(h.g.global._fileloader, kSetupCopyXp);
    // Each step is checked on entry and then waited out, so a skipped or reordered step fails here
    // by its number.
    for (double step : {kSetupCopyXp, kSetupFinalXp, kSetupLastRestartXp}) {
        ASSERT_EQ(h.g.global._fileloader, step);
        wait_out_step(h, kPatience);
    }
    ASSERT_EQ(h.g.global.level, kWelcomeLevelXp);
    wait_out_step(h, kPatience);
    wait_out_step(h, kPatience);
    ASSERT_EQ(h.g.global._fileloader, kWelcomeFirstXp);
}

void through_xp_welcome(Harness& h, std::span<const std::string_view> accounts) {
    press_raw_box(h, kWelcomeNextBox);
    // Pages 3 to 5 each get one choice pressed before Next, and the check at the top of the next
    // round proves that Next turned the page.
    for (int page = 3; page <= 5; ++page) {
        ASSERT_EQ(h.g.global._fileloader, page);
        press_raw_box(h, welcome_choices(page)->first);
        press_raw_box(h, kWelcomeNextBox);
    }
    ASSERT_EQ(h.g.global._fileloader, kWelcomeAccountsXp);
    for (size_t k = 0; k < accounts.size(); ++k) {
        // The press on field k comes before the typing, so that the name lands in that field.
        press_raw_box(h, account_field_box(static_cast<int>(k)));
        h.type(accounts[k]);
    }
    press_raw_box(h, kWelcomeNextBox);
    ASSERT_EQ(h.g.global._fileloader, kWelcomeThanksXp);
    press_raw_box(h, kWelcomeNextBox);
    ASSERT_EQ(h.g.global._fileloader, kWelcomeLeaveXp);
    wait_out_step(h, kPatience);
}

void install_xp_to_desktop(Harness& h) {
    choose_xp_setup(h);
    through_xp_text_mode(h);
    through_xp_setup_pages(h, "Ann Smith");
    constexpr std::string_view kAccounts[] = {"Ann"};
    through_xp_welcome(h, kAccounts);
    // One account: no logon screen, the "welcome" and then the desktop.
    ASSERT_EQ(h.g.global._fileloader, kWelcomeScreenXp);
    wait_out_step(h, kPatience);
}

}  // namespace rd::test
