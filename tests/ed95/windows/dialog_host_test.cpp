// The dialog host (window 3) played through the frame function: a box that
// is not a flow's question is replaced in place, a request made while a
// flow's question is up waits and is shown once the question is answered
// (newest first), the drive messages' busy view, and every button of every
// box hit with the pointer's tip on its drawn centre.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ed95/windows/flows/host_variants.h"
#include "flows95.h"

namespace rd::test {
namespace {

// clang-format off
constexpr int kFloppy = 0, kCd = 1, kBusy = 17, kInsertDisk = 7, kDefragDone = 18, kSelectDrive = 19,
              kStopQuestion = 20, kBrowserMessage = 16;
constexpr int kFloppyCommand = 100, kCdCommand = 101, kBrowserCommand = 102, kInsertDiskCommand = 103,
              kDefragDoneCommand = 106;
// clang-format on

using DialogHost = Flows95;

std::vector<HostButton> every_button() {
    std::vector<HostButton> all;
    for (auto table : {flow_message_buttons(), other_host_buttons()}) all.insert(all.end(), table.begin(), table.end());
    return all;
}

void press(DialogHost& t, const HostButton& b) { t.press_button(kDialogHost, b.x, b.y, b.w); }

const HostButton& button(int variant, std::string_view caption) {
    for (auto table : {flow_message_buttons(), other_host_buttons()})
        for (const HostButton& b : table)
            if (b.variant == variant && b.caption == caption) return b;
    ADD_FAILURE() << "no " << caption << " in variant " << variant;
    return flow_message_buttons().front();
}

// A box that asks no flow's question is replaced in place: same list entry,
// the new variant's rectangle, active.
TEST_F(DialogHost, ABoxThatIsNoQuestionIsReplacedInPlace) {
    J95MCBANK(g, 36);
    J95MCBANK(g, kFloppyCommand);
    J95MCBANK(g, kBrowserCommand);
    EXPECT_TRUE(host_shows(kBrowserMessage));
    EXPECT_EQ(listed(), (std::vector<int>{2, kDialogHost}));
    EXPECT_EQ(g.W31PX[kDialogHost], 90);
    EXPECT_EQ(g.JXPWactive, kDialogHost);
    EXPECT_FALSE(request_waiting(g, kFloppyCommand));
}

// While the copy asks for its disk, the browser's message and a drive message
// wait; answering the question shows the newest, then the one before.
TEST_F(DialogHost, RequestsWaitBehindAFlowsQuestionAndFollowNewestFirst) {
    J95MCBANK(g, 42);
    ASSERT_GT(frames_until_copied(), 0);
    ASSERT_TRUE(host_shows(kInsertDisk));
    J95MCBANK(g, kBrowserCommand);
    J95MCBANK(g, kFloppyCommand);
    EXPECT_TRUE(host_shows(kInsertDisk));
    EXPECT_TRUE(request_waiting(g, kBrowserCommand));

    press(*this, button(kInsertDisk, "OK"));  // the copy's next question comes first
    ASSERT_TRUE(host_shows(8));
    press(*this, button(8, "Skip File"));  // ... then the printer's box
    ASSERT_TRUE(host_shows(9));
    press(*this, button(9, "OK"));
    EXPECT_TRUE(host_shows(kFloppy));
    EXPECT_EQ(g.W31PX[kDialogHost], 228);
    press(*this, button(kFloppy, "Cancel"));
    EXPECT_TRUE(host_shows(kBrowserMessage));
    press(*this, button(kBrowserMessage, "OK"));
    EXPECT_FALSE(is_open(kDialogHost));
    EXPECT_FALSE(is_open(kCopyingFiles));
}

// A copy that ends while another flow's question is up is not lost: its
// question waits, and the copy window can still be ended.
TEST_F(DialogHost, ACopyEndingBehindAnotherQuestionStillAsks) {
    J95MCBANK(g, 32);  // the defragmenter's drive choice
    ASSERT_TRUE(host_shows(kSelectDrive));
    J95MCBANK(g, 42);
    ASSERT_GT(frames_until_copied(), 0);
    EXPECT_TRUE(host_shows(kSelectDrive));
    EXPECT_TRUE(request_waiting(g, kInsertDiskCommand));
    J95MCBANK(g, kDefragDoneCommand);  // a later question waits too, and comes first
    // The drive choice answered by its close box, once it is the active window
    // again (the copy window opened over it and covers it).
    g.JXPWactive = kDialogHost;
    h.frame();
    h.click(g.W31PX[kDialogHost] + g.W31SX[kDialogHost] - 11, g.W31PY[kDialogHost] + 12);
    EXPECT_TRUE(host_shows(kDefragDone));
    press(*this, button(kDefragDone, "Yes"));
    EXPECT_TRUE(host_shows(kInsertDisk));
    press(*this, button(kInsertDisk, "OK"));
    press(*this, button(8, "Skip File"));
    press(*this, button(9, "OK"));
    EXPECT_FALSE(is_open(kCopyingFiles));
    EXPECT_FALSE(is_open(kDialogHost));
}

// Retry on a drive message: no frame for a moment, then the message again,
// chosen by the selection flag a press elsewhere may have rewritten.
TEST_F(DialogHost, RetryShowsTheBusyViewThenTheMessageAgain) {
    struct Case {
        int command, variant;
        bool press_desktop_icon;
        int back_to;
    };
    // clang-format off
    const Case cases[] = {
        {.command = kFloppyCommand, .variant = kFloppy, .press_desktop_icon = false, .back_to = kFloppy},
        {.command = kCdCommand,     .variant = kCd,     .press_desktop_icon = false, .back_to = kCd},
        {.command = kFloppyCommand, .variant = kFloppy, .press_desktop_icon = true,  .back_to = kCd},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("command " + std::to_string(c.command));
        J95PROGCLOSER(g, kDialogHost, kClose);
        J95MCBANK(g, c.command);
        press(*this, button(c.variant, "Retry"));
        EXPECT_TRUE(host_shows(kBusy));
        if (c.press_desktop_icon) h.click(35, 25);  // selects My Computer: the flag is 1
        h.frames(20);
        EXPECT_TRUE(host_shows(c.back_to));
    }
}

// Every live button of every box answers a press on its drawn centre, and
// one pixel past its left edge nothing happens.
TEST_F(DialogHost, EveryButtonIsHitOnItsDrawnCentreOnly) {
    for (const HostButton& b : every_button()) {
        if (b.greyed || b.action == HostAction::None) continue;
        SCOPED_TRACE("variant " + std::to_string(b.variant) + " " + std::string(b.caption));
        J95PROGCLOSER(g, kDialogHost, kClose);
        g.MULTIP3[kDialogHost].set(0.0);  // nothing waiting
        J95MCBANK(g, variant_command(b.variant));
        ASSERT_TRUE(host_shows(b.variant));
        click_at(kDialogHost, b.x, b.y + kButtonHeight / 2);
        EXPECT_TRUE(host_shows(b.variant));
        press(*this, b);
        EXPECT_FALSE(host_shows(b.variant));
        for (int w : {kCopyingFiles, kDefragmenter, kInternetWizard, kInboxSetup}) J95PROGCLOSER(g, w, kClose);
    }
}

// No box leaves the host without a way out: a live close box, or a button that acts.
TEST_F(DialogHost, EveryBoxCanBeLeft) {
    for (int v = 0; v <= 43; ++v) {
        const int n = variant_command(v);
        if (n == 0) continue;
        SCOPED_TRACE("variant " + std::to_string(v));
        J95PROGCLOSER(g, kDialogHost, kClose);
        J95MCBANK(g, n);
        bool button_acts = false;
        for (const HostButton& b : every_button())
            button_acts = button_acts || (b.variant == v && !b.greyed && b.action != HostAction::None);
        EXPECT_TRUE(g.W31BTC[kDialogHost] == 1 || button_acts);
    }
}

// The defragmenter's questions move window 8 on.
TEST_F(DialogHost, TheDefragmentersQuestionsMoveItOn) {
    J95MCBANK(g, 32);
    press(*this, button(kSelectDrive, "OK"));
    EXPECT_TRUE(g.MULTIP[kDefragmenter].equals(0));
    EXPECT_EQ(g.JXPWactive, kDefragmenter);
    J95MCBANK(g, 108);
    ASSERT_TRUE(host_shows(kStopQuestion));
    g.J95Pause = 1;
    press(*this, button(kStopQuestion, "Resume"));
    EXPECT_EQ(g.J95Pause, 0);
    EXPECT_EQ(g.JXPWactive, kDefragmenter);
    J95MCBANK(g, 108);
    press(*this, button(kStopQuestion, "Select Drive"));  // a new start
    EXPECT_TRUE(host_shows(kSelectDrive));
    EXPECT_TRUE(g.MULTIP[kDefragmenter].equals(-1));
    press(*this, button(kSelectDrive, "Exit"));
    EXPECT_FALSE(is_open(kDefragmenter));
    EXPECT_FALSE(is_open(kDialogHost));
}

}  // namespace
}  // namespace rd::test
