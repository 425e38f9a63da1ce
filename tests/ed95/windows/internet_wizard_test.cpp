// The Internet Connection Wizard played through the frame function: its pages
// from the Start menu's command to the failure notice, Cancel's question with
// both answers, Cancel on the installing prompt, and the deaf waiting page.
#include <gtest/gtest.h>

#include "flows95.h"

namespace rd::test {
namespace {

// clang-format off
struct Box { int x, y, w; };
constexpr Box kHelp       = {.x = 111, .y = 252, .w = 55};
constexpr Box kBack       = {.x = 181, .y = 252, .w = 55};
constexpr Box kNext       = {.x = 236, .y = 252, .w = 55};
constexpr Box kCancel     = {.x = 301, .y = 252, .w = 55};
constexpr Box kPromptOk   = {.x = 53,  .y = 90,  .w = 55};
constexpr Box kPromptStop = {.x = 125, .y = 90,  .w = 55};
constexpr Box kNoticeOk   = {.x = 146, .y = 97,  .w = 55};
constexpr Box kLeaveYes   = {.x = 114, .y = 64,  .w = 55};
constexpr Box kLeaveNo    = {.x = 174, .y = 64,  .w = 55};
constexpr Box kSetupOk    = {.x = 121, .y = 97,  .w = 55};
constexpr Box kCopyDiskOk = {.x = 162, .y = 83,  .w = 55};
constexpr Box kSkipFile   = {.x = 281, .y = 45,  .w = 55};
constexpr int kLeaveQuestion = 22, kSetupQuestion = 23;
// clang-format on

struct InternetWizard : Flows95 {
    void press(int w, const Box& b) { press_button(w, b.x, b.y, b.w); }
    int page() const { return state(kInternetWizard); }
};

TEST_F(InternetWizard, RunsFromItsPagesThroughTheCopyToTheFailureNotice) {
    J95MCBANK(g, 49);
    ASSERT_TRUE(is_open(kInternetWizard));
    EXPECT_EQ(page(), 0);
    press(kInternetWizard, kBack);  // greyed on the first page
    press(kInternetWizard, kHelp);  // never acts
    EXPECT_EQ(page(), 0);
    press(kInternetWizard, kNext);
    press(kInternetWizard, kHelp);
    EXPECT_EQ(page(), 1);
    press(kInternetWizard, kNext);
    EXPECT_EQ(page(), 2);
    press(kInternetWizard, kNext);
    EXPECT_FALSE(is_open(kInternetWizard));
    ASSERT_TRUE(host_shows(kSetupQuestion));

    press(kDialogHost, kSetupOk);
    ASSERT_TRUE(is_open(kInternetWizard));
    EXPECT_EQ(page(), 3);
    press(kInternetWizard, kPromptOk);
    EXPECT_EQ(page(), 4);
    EXPECT_TRUE(g.MULTIP3[kCopyingFiles].equals(kCopyInternet));
    ASSERT_TRUE(is_open(kCopyingFiles));

    ASSERT_GT(frames_until_copied(), 0);
    press(kDialogHost, kCopyDiskOk);
    press(kDialogHost, kSkipFile);
    EXPECT_FALSE(is_open(kCopyingFiles));
    ASSERT_TRUE(is_open(kInternetWizard));
    EXPECT_EQ(page(), 5);

    press(kInternetWizard, kNoticeOk);
    EXPECT_FALSE(is_open(kInternetWizard));
    EXPECT_EQ(page(), 0);
    EXPECT_TRUE(g.MULTIP3[kCopyingFiles].equals(kCopyPrinter));
    J95MCBANK(g, 49);
    EXPECT_EQ(page(), 0);
}

// Cancel asks first and keeps the page; No returns to it, Yes ends the wizard at page 0.
TEST_F(InternetWizard, CancelAsksAndEitherAnswerIsKept) {
    J95MCBANK(g, 49);
    press(kInternetWizard, kNext);
    press(kInternetWizard, kCancel);
    ASSERT_TRUE(host_shows(kLeaveQuestion));
    EXPECT_TRUE(is_open(kInternetWizard));
    EXPECT_EQ(page(), 1);
    press(kDialogHost, kLeaveNo);
    EXPECT_FALSE(is_open(kDialogHost));
    EXPECT_EQ(page(), 1);
    press(kInternetWizard, kCancel);
    press(kDialogHost, kLeaveYes);
    EXPECT_FALSE(is_open(kDialogHost));
    EXPECT_FALSE(is_open(kInternetWizard));
    EXPECT_EQ(page(), 0);
}

// Cancel on the installing prompt ends the wizard; the waiting page is deaf.
TEST_F(InternetWizard, ThePromptsCancelEndsItAndTheWaitIsDeaf) {
    J95MCBANK(g, 113);
    press(kInternetWizard, kPromptStop);
    EXPECT_FALSE(is_open(kInternetWizard));
    EXPECT_EQ(page(), 0);

    J95MCBANK(g, 113);
    press(kInternetWizard, kPromptOk);
    ASSERT_EQ(page(), 4);
    g.JXPWactive = kInternetWizard;  // the copy window opened over it
    press(kInternetWizard, kPromptOk);
    press(kInternetWizard, kPromptStop);
    EXPECT_EQ(page(), 4);
    EXPECT_TRUE(is_open(kInternetWizard));
}

// Maximised from its taskbar menu, the wizard leaves that state when a page
// gives it its own rectangle, so the maximised look never holds a small box.
TEST_F(InternetWizard, APageRectangleEndsTheMaximisedState) {
    J95MCBANK(g, 49);
    g.JXPMWin = kInternetWizard;
    J95MCBANK(g, 1002);  // the taskbar menu's "Maximize"
    ASSERT_EQ(g.W31MX[kInternetWizard], 1);
    J95MCBANK(g, 112);
    EXPECT_EQ(g.W31MX[kInternetWizard], 0);
    EXPECT_EQ(g.W31SX[kInternetWizard], 347);
    EXPECT_EQ(page(), 5);
}

}  // namespace
}  // namespace rd::test
