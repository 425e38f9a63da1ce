// The installing flows played through the frame function: each installer
// starts the copy with its purpose, the copy asks for its disk after its 51st
// frame, the copy's box copies again or skips, and the skip ends each flow as
// its purpose asks. The Add Printer Wizard's pages, Inbox Setup's busy state
// and the online network's "do not install" path.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ed95/windows/flows/host_variants.h"
#include "flows95.h"
#include "support/pixels.h"

namespace rd::test {
namespace {

// clang-format off
constexpr int kInsertDisk = 7, kCopyError = 8, kPrinterNamed = 9, kIconQuestion = 21;
struct Box { int x, y, w; };
constexpr Box kInsertDiskOk = {.x = 162, .y = 83,  .w = 55};
constexpr Box kCopyOk       = {.x = 281, .y = 24,  .w = 55};
constexpr Box kSkipFile     = {.x = 281, .y = 45,  .w = 55};
constexpr Box kPrinterOk    = {.x = 153, .y = 74,  .w = 55};
constexpr Box kWizardBack   = {.x = 193, .y = 287, .w = 75};
constexpr Box kWizardNext   = {.x = 268, .y = 287, .w = 75};
constexpr Box kWizardCancel = {.x = 353, .y = 287, .w = 75};
constexpr Box kInboxOk      = {.x = 239, .y = 272, .w = 55};
constexpr Box kInboxCancel  = {.x = 300, .y = 272, .w = 55};
constexpr Box kNetworkOk    = {.x = 249, .y = 247, .w = 55};
constexpr Box kPromptOk     = {.x = 53,  .y = 90,  .w = 55};
constexpr Box kPromptStop   = {.x = 125, .y = 90,  .w = 55};
constexpr Box kRemoveIconYes = {.x = 114, .y = 64,  .w = 55};
// The Inbox's check boxes, by the component's row.
constexpr int kNetworkTick = 132, kMailTick = 183, kFaxTick = 234;
// clang-format on

// The text pieces of a message of the dialog host, joined.
std::string host_message(int variant) {
    std::string text;
    for (const HostBody& b : flow_message_bodies())
        if (b.variant == variant)
            for (const DialogPiece& p : b.pieces)
                if (p.kind == Piece::Text) text += p.text;
    return text;
}

struct CopyFlows : Flows95 {
    void press(int w, const Box& b) { press_button(w, b.x, b.y, b.w); }
    void tick(int box_y) { click_at(kInboxSetup, 97, box_y + 6); }

    // Opens ordinary windows by their commands until every window entry is taken.
    void take_every_window_entry() {
        for (int n : {22, 23, 24, 25, 26, 27, 28, 29, 30, 34, 35, 36, 37, 38, 39, 40, 43, 44, 47, 48, 51, 52})
            if (g.PROGACTIVITY[kListCapacity - 1] == -1) J95MCBANK(g, n);
        ASSERT_NE(g.PROGACTIVITY[kListCapacity - 1], -1);
    }

    // The copy from its count to the Skip press, with one retry on the way.
    void copy_retry_and_skip() {
        ASSERT_GT(frames_until_copied(), 0);
        ASSERT_TRUE(host_shows(kInsertDisk));
        // Its message keeps clear of the box's right border: the last columns
        // inside it hold the face only.
        h.frame();
        const int x = g.W31PX[kDialogHost] + g.W31SX[kDialogHost], y = g.W31PY[kDialogHost];
        const int face = colour_at(g.cv.screen(), x - 6, y + 28);
        EXPECT_EQ(count_colour_in(g.cv.screen(), face, x - 8, y + 28, x - 4, y + 78), 5 * 51);
        press(kDialogHost, kInsertDiskOk);
        ASSERT_TRUE(host_shows(kCopyError));
        press(kDialogHost, kCopyOk);  // copy again: a new count
        EXPECT_FALSE(is_open(kDialogHost));
        EXPECT_TRUE(g.MULTIP[kCopyingFiles].equals(0));
        ASSERT_GT(frames_until_copied(), 0);
        press(kDialogHost, kInsertDiskOk);
        ASSERT_TRUE(host_shows(kCopyError));
        press(kDialogHost, kSkipFile);
    }
};

struct PurposeCase {
    const char* name;
    int purpose;
    std::function<void(CopyFlows&)> start;
    std::function<void(CopyFlows&)> check_end;
};

// clang-format off
const PurposeCase kPurposes[] = {
    {.name = "printer", .purpose = kCopyPrinter,
     .start = [](CopyFlows& t) {
         J95MCBANK(t.g, 41);
         for (int page = 0; page < 5; ++page) t.press(kPrinterWizard, kWizardNext);
         EXPECT_FALSE(t.is_open(kPrinterWizard));
     },
     .check_end = [](CopyFlows& t) {
         ASSERT_TRUE(t.host_shows(kPrinterNamed));
         // The copy was skipped, so the message may not claim a printer the folder does not show.
         EXPECT_EQ(host_message(kPrinterNamed).find("listed"), std::string::npos);
         EXPECT_NE(host_message(kPrinterNamed).find("not#installed"), std::string::npos);
         t.press(kDialogHost, kPrinterOk);
         EXPECT_FALSE(t.is_open(kDialogHost));
         EXPECT_FALSE(t.is_open(kCopyingFiles));
     }},
    {.name = "Inbox with fax", .purpose = kCopyInboxWithFax,
     .start = [](CopyFlows& t) {
         J95MCBANK(t.g, 45);
         t.tick(kFaxTick);
         t.tick(kMailTick);
         t.press(kInboxSetup, kInboxOk);
         EXPECT_TRUE(t.g.MULTIPSRCH[kInboxSetup].equals(1));
     },
     .check_end = [](CopyFlows& t) {
         EXPECT_FALSE(t.is_open(kCopyingFiles));
         EXPECT_TRUE(t.is_open(kInboxSetup));  // opened again, idle
         EXPECT_TRUE(t.g.MULTIPSRCH[kInboxSetup].equals(0));
     }},
    {.name = "Inbox without fax", .purpose = kCopyInbox,
     .start = [](CopyFlows& t) {
         J95MCBANK(t.g, 45);
         t.tick(kFaxTick);  // ticked in the case before: closing keeps the ticks
         t.tick(kNetworkTick);
         t.press(kInboxSetup, kInboxOk);
     },
     .check_end = [](CopyFlows& t) {
         EXPECT_FALSE(t.is_open(kCopyingFiles));
         EXPECT_TRUE(t.is_open(kInboxSetup));
         EXPECT_TRUE(t.g.MULTIPSRCH[kInboxSetup].equals(0));
     }},
    {.name = "online network", .purpose = kCopyNetwork,
     .start = [](CopyFlows& t) {
         J95MCBANK(t.g, 46);
         t.press(kNetworkSetup, kNetworkOk);
         EXPECT_FALSE(t.is_open(kNetworkSetup));
     },
     .check_end = [](CopyFlows& t) {
         EXPECT_FALSE(t.is_open(kCopyingFiles));
         EXPECT_FALSE(t.is_open(kDialogHost));
         EXPECT_EQ(t.g.J95msnremoved, 0);
     }},
    {.name = "Internet connection", .purpose = kCopyInternet,
     .start = [](CopyFlows& t) {
         J95MCBANK(t.g, 113);  // the wizard's "Installing Files" prompt
         t.press(kInternetWizard, kPromptOk);
         EXPECT_EQ(t.state(kInternetWizard), 4);
     },
     .check_end = [](CopyFlows& t) {
         EXPECT_FALSE(t.is_open(kCopyingFiles));
         EXPECT_TRUE(t.is_open(kInternetWizard));
         EXPECT_EQ(t.state(kInternetWizard), 5);  // the failure notice
     }},
};
// clang-format on

TEST_F(CopyFlows, EachPurposeCopiesRetriesAndEndsItsOwnWay) {
    for (const PurposeCase& c : kPurposes) {
        SCOPED_TRACE(c.name);
        c.start(*this);
        ASSERT_TRUE(is_open(kCopyingFiles));
        EXPECT_TRUE(g.MULTIP3[kCopyingFiles].equals(c.purpose));
        copy_retry_and_skip();
        c.check_end(*this);
        for (int w : {kInboxSetup, kInternetWizard, kDialogHost}) J95PROGCLOSER(g, w, kClose);
        g.MULTIP[kInternetWizard].set(0.0);
    }
}

// The copy asks for its disk on its 51st painted frame, once, and a retry
// counts 51 frames again.
TEST_F(CopyFlows, TheCopyCountsFiftyOneFramesEachTime) {
    J95MCBANK(g, 42);
    EXPECT_EQ(frames_until_copied(), 51);
    EXPECT_TRUE(host_shows(kInsertDisk));
    J95PROGCLOSER(g, kDialogHost, kClose);
    h.frames(100);
    EXPECT_FALSE(is_open(kDialogHost));  // no second request
    J95MCBANK(g, 42);
    EXPECT_EQ(frames_until_copied(), 51);
}

// With every window entry taken the copy's question cannot come up: the copy
// keeps its count at the end and asks as soon as an entry is free.
TEST_F(CopyFlows, ACopyAsksItsQuestionOnceAWindowEntryIsFree) {
    J95MCBANK(g, 42);
    take_every_window_entry();
    h.frames(60);
    EXPECT_FALSE(is_open(kDialogHost));
    EXPECT_TRUE(g.MULTIP[kCopyingFiles].equals(0));
    J95PROGCLOSER(g, g.PROGACTIVITY[kListCapacity - 1], kClose);
    h.frame();
    EXPECT_TRUE(host_shows(kInsertDisk));
    EXPECT_TRUE(g.MULTIP[kCopyingFiles].equals(1));
}

// The wizard's pages: Back is greyed and deaf on page 0, the border between
// Back and Next hits neither, Cancel closes and the page survives.
TEST_F(CopyFlows, PrinterWizardPagesAndButtons) {
    J95MCBANK(g, 41);
    ASSERT_TRUE(is_open(kPrinterWizard));
    press(kPrinterWizard, kWizardBack);
    EXPECT_EQ(state(kPrinterWizard), 0);
    press(kPrinterWizard, kWizardNext);
    press(kPrinterWizard, kWizardNext);
    EXPECT_EQ(state(kPrinterWizard), 2);
    press(kPrinterWizard, kWizardBack);
    EXPECT_EQ(state(kPrinterWizard), 1);
    click_at(kPrinterWizard, 268, 295);  // on the border
    EXPECT_EQ(state(kPrinterWizard), 1);
    press(kPrinterWizard, kWizardCancel);
    EXPECT_FALSE(is_open(kPrinterWizard));
    EXPECT_EQ(state(kPrinterWizard), 1);
    EXPECT_FALSE(is_open(kCopyingFiles));
}

// Inbox Setup: OK is deaf with nothing ticked; while busy every control is
// deaf and greyed, its ticks kept.
TEST_F(CopyFlows, InboxSetupIsDeafWhileBusy) {
    J95MCBANK(g, 45);
    press(kInboxSetup, kInboxOk);
    EXPECT_FALSE(is_open(kCopyingFiles));
    tick(kMailTick);
    press(kInboxSetup, kInboxOk);
    ASSERT_TRUE(is_open(kCopyingFiles));
    ASSERT_TRUE(g.MULTIPSRCH[kInboxSetup].equals(1));

    tick(kFaxTick);
    tick(kMailTick);
    press(kInboxSetup, kInboxCancel);
    press(kInboxSetup, kInboxOk);
    EXPECT_TRUE(is_open(kInboxSetup));
    EXPECT_TRUE(g.MULTIP2[kInboxSetup].equals(1));
    EXPECT_TRUE(g.MULTIP3[kInboxSetup].equals(0));
    EXPECT_TRUE(g.MULTIP3[kCopyingFiles].equals(kCopyInbox));
    h.frames(12);  // the marks of the presses fade first
    EXPECT_TRUE(shows("J95chkbox2", 3, g.W31PX[kInboxSetup] + 45, g.W31PY[kInboxSetup] + kMailTick));
    EXPECT_TRUE(shows("J95chkbox2", 2, g.W31PX[kInboxSetup] + 45, g.W31PY[kInboxSetup] + kFaxTick));
}

// Not installing the online network asks about its desktop icon, and Yes takes it away.
TEST_F(CopyFlows, NotInstallingTheOnlineNetworkRemovesItsIcon) {
    J95MCBANK(g, 46);
    click_at(kNetworkSetup, 200, 198);  // "No, do not install ..."
    EXPECT_TRUE(g.MULTIP[kNetworkSetup].equals(1));
    press(kNetworkSetup, kNetworkOk);
    EXPECT_FALSE(is_open(kNetworkSetup));
    EXPECT_FALSE(is_open(kCopyingFiles));
    ASSERT_TRUE(host_shows(kIconQuestion));
    press(kDialogHost, kRemoveIconYes);
    EXPECT_EQ(g.J95msnremoved, 1);
    EXPECT_FALSE(is_open(kDialogHost));
}

// A second installer while a copy is under way only brings the copy forward:
// the first copy keeps its purpose, and the waiting Inbox can still end.
TEST_F(CopyFlows, ASecondInstallerWaitsForTheCopyUnderWay) {
    J95MCBANK(g, 45);
    tick(kFaxTick);
    press(kInboxSetup, kInboxOk);
    J95MCBANK(g, 41);
    g.MULTIP[kPrinterWizard].set(4.0);
    press(kPrinterWizard, kWizardNext);
    EXPECT_TRUE(is_open(kPrinterWizard));
    EXPECT_EQ(g.JXPWactive, kCopyingFiles);
    EXPECT_TRUE(g.MULTIP3[kCopyingFiles].equals(kCopyInboxWithFax));
    copy_retry_and_skip();
    EXPECT_TRUE(is_open(kInboxSetup));
    EXPECT_TRUE(g.MULTIPSRCH[kInboxSetup].equals(0));
}

// With every window entry taken the copy window cannot open: the installers
// that stay open while they copy are pressed there and must not wait for it,
// their buttons still answering. The installer is brought forward by its own
// command, which its list entry allows.
struct FullListCase {
    const char* name;
    int opener;
    std::function<void(CopyFlows&)> prepare;
    std::function<void(CopyFlows&)> press_start;
    std::function<void(CopyFlows&)> check_idle;
};

// clang-format off
const FullListCase kFullListCases[] = {
    {.name = "Inbox", .opener = 45,
     .prepare     = [](CopyFlows& t) { t.tick(kMailTick); },
     .press_start = [](CopyFlows& t) { t.press(kInboxSetup, kInboxOk); },
     .check_idle  = [](CopyFlows& t) {
         EXPECT_TRUE(t.g.MULTIPSRCH[kInboxSetup].equals(0));
         t.press(kInboxSetup, kInboxCancel);
         EXPECT_FALSE(t.is_open(kInboxSetup));
     }},
    {.name = "Internet connection", .opener = 113,
     .prepare     = [](CopyFlows&) {},
     .press_start = [](CopyFlows& t) { t.press(kInternetWizard, kPromptOk); },
     .check_idle  = [](CopyFlows& t) {
         EXPECT_EQ(t.state(kInternetWizard), 3);
         t.press(kInternetWizard, kPromptStop);
         EXPECT_FALSE(t.is_open(kInternetWizard));
     }},
};
// clang-format on

TEST_F(CopyFlows, WithEveryWindowEntryTakenNoInstallerWaitsForTheCopy) {
    for (const FullListCase& c : kFullListCases) {
        SCOPED_TRACE(c.name);
        while (g.PROGACTIVITY[0] != -1) J95PROGCLOSER(g, g.PROGACTIVITY[0], kClose);
        J95MCBANK(g, c.opener);
        c.prepare(*this);
        take_every_window_entry();
        J95MCBANK(g, c.opener);
        c.press_start(*this);
        EXPECT_FALSE(is_open(kCopyingFiles));
        c.check_idle(*this);
    }
}

}  // namespace
}  // namespace rd::test
